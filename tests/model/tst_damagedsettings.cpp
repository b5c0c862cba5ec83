/*
 * Writes settings files with unusable contents, or puts the store out of reach, and checks what
 * SettingsManager then holds in its cache, what it logs and whether the app still calculates.
 * Expectations for damaged values start from kFirstRun, take on what a data row says survives, and
 * are compared by value and type in differences(). The obstacle has to be in place before
 * initialiseSettings() or the app's start, since that is when the store is read. cleanup() lifts
 * the obstacle before it resets the app, because a blocked folder could not be cleared.
 */
#include "AppHarness.h"
#include "MessageLog.h"
#include "Pointer.h"
#include "TestEnvironment.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "view/components/BlueHSlider.h"
#include "view/components/CalculationView.h"
#include "view/components/ShoveView.h"
#include "view/components/ToggleButton.h"

#include <QtTest>

#include <unistd.h>

using namespace SettingsType;

// The settings store (jamletdata) damaged, edited by hand, read-only or out of
// reach: every setting the store cannot give starts from its first-run
// value, the app works on from memory, the problem is said once, and nothing
// the player sets in the run is lost.
namespace {

// Replaces the store with the given bytes, making its folder first. A failed QVERIFY here only
// leaves this helper: the test is marked as failed, but its caller runs on.
void writeStore(const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(SettingsManager::storePath()).absolutePath());
    QFile file(SettingsManager::storePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
    // An old time stamp: the next reader takes the file from disk.
    file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
}

// The types matter as much as the values, because sameTyped() compares both: the slider step and
// the high score are doubles, the table sizes a QList<int>. The two indices are not in here; the
// test adds them.
const QVariantMap kFirstRun{
    {ANTE_TYPE, ANTE_TYPE_PERCENTAGE},    {SLIDER_TYPE, 0.5},     {DEFAULT_PLAYERS, QVariant::fromValue(QList<int>{0, 1, 2, 3, 4})},
    {POSITION_ABBR, false},               {COPY_CLIPBOARD, false}, {HELP_POSITION, true},
    {HIGH_SCORE, 0.0},                    {APP_STARTED, true},
};

// The debug lines that speak of the store.
QStringList storeLines(const MessageLog &log)
{
    return log.linesWith(QStringLiteral("jamletdata"));
}

// QVariant's own comparison converts between number types, so an int 1 equals a double 1.0. The
// type check keeps a setting from passing with the wrong type.
bool sameTyped(const QVariant &a, const QVariant &b)
{
    return a.metaType() == b.metaType() && a == b;
}

// The later-run settings as the cache holds them, with the two indices.
QVariantMap laterRunSettings()
{
    const SettingsManager &settings = SettingsManager::getInstance();
    QVariantMap cached;
    for (const QString &key : kFirstRun.keys())
        cached.insert(key, settings.getCacheSetting(key));
    // The indices are read through getters of their own, so the loop over kFirstRun does not cover
    // them.
    cached.insert(ANTE_INDEX, settings.anteSelectedIndex());
    cached.insert(SLIDER_INDEX, settings.sliderSelectedIndex());
    return cached;
}

// Gives one entry for each key that differs, and an empty string when all match. Only the keys of
// expected are looked at; others in actual are ignored.
QString differences(const QVariantMap &actual, const QVariantMap &expected)
{
    QStringList lines;
    for (const QString &key : expected.keys())
        if (!sameTyped(actual.value(key), expected.value(key))) {
            QString a, e;
            // QDebug prints the type along with the value, so an int 1 in place of a double 1 can
            // be told apart in the message.
            QDebug(&a) << actual.value(key);
            QDebug(&e) << expected.value(key);
            lines << key + ": " + a + " instead of " + e;
        }
    return lines.join(QStringLiteral("; "));
}

}  // namespace

class TestDamagedSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unusableValuesStartFromTheirFirstRunValues_data();
    void unusableValuesStartFromTheirFirstRunValues();
    void theAppStartsOnADamagedStore();
    void storeOutOfReachKeepsEverythingInMemory_data();
    void storeOutOfReachKeepsEverythingInMemory();
    void theAppWorksWhenNoStoreCanBeMade();

private:
    // Puts a file where the store's folder belongs, so that it cannot be made.
    void blockFolder();
    void unblock();
};

void TestDamagedSettings::init()
{
    TestEnvironment::resetApp();
    TestEnvironment::failOnWarnings();
}

// The order matters: resetApp() deletes the settings folder, which fails while the folder is
// read-only and does nothing about a plain file in its place.
void TestDamagedSettings::cleanup()
{
    unblock();
    TestEnvironment::resetApp();
}

// Leaves an empty file under the folder's own name, so that making the folder, or a store inside
// it, fails.
void TestDamagedSettings::blockFolder()
{
    const QString folder = TestEnvironment::settingsFolder();
    QDir(folder).removeRecursively();
    // The parent may not exist yet, and without it the blocking file could not be created.
    QDir().mkpath(QFileInfo(folder).absolutePath());
    QFile block(folder);
    QVERIFY(block.open(QIODevice::WriteOnly));
}

// Runs after every test, whether or not something was blocked, so the results of setPermissions()
// are ignored. The folder gets its write permission back because its files cannot be deleted
// without it. The blocking file is removed here, since removeRecursively() handles folders only.
void TestDamagedSettings::unblock()
{
    const QString folder = TestEnvironment::settingsFolder();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(SettingsManager::storePath(), QFile::ReadOwner | QFile::WriteOwner);
    if (QFileInfo(folder).isFile())
        QFile::remove(folder);
}

void TestDamagedSettings::unusableValuesStartFromTheirFirstRunValues_data()
{
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<QVariantMap>("expected");  // over the first-run values
    // Pieces of text that the one log line about the store must contain, for the most part the
    // keys that were replaced.
    QTest::addColumn<QStringList>("mended");

    // Only APP_STARTED is usable here. A step of 0.3, an index of 9 and a score of -40 parse as
    // numbers but are still turned down, so nothing is expected over the first-run values.
    QTest::newRow("garbage values")
        << QByteArray("[General]\nAPP_STARTED=true\nANTE_TYPE=banana\nANTE_INDEX=x\nSLIDER_TYPE=0.3\nSLIDER_INDEX=9\n"
                      "DEFAULT_PLAYERS=1, x, 3\nPOSITION_ABBR=maybe\nCOPY_CLIPBOARD=\nHELP_POSITION=2\n"
                      "HIGH_SCORE=-40\n")
        << QVariantMap{}
        << QStringList{ANTE_TYPE, ANTE_INDEX, SLIDER_TYPE, SLIDER_INDEX, DEFAULT_PLAYERS, POSITION_ABBR,
                       COPY_CLIPBOARD, HELP_POSITION, HIGH_SCORE};
    // The @ forms are QSettings' own notation for typed values, so they load, but as types the
    // settings cannot use. The sound indices then decide: ANTE_INDEX 1 brings
    // ANTE_TYPE_FRACTION_BB and SLIDER_INDEX 3 a step of 1.0, so only the types are reported as
    // mended.
    QTest::newRow("values of other types")
        << QByteArray("[General]\nAPP_STARTED=true\nANTE_TYPE=@Point(1 2)\nANTE_INDEX=1\nSLIDER_TYPE=@Size(3 4)\n"
                      "SLIDER_INDEX=3\nDEFAULT_PLAYERS=@Rect(1 2 3 4)\nPOSITION_ABBR=@ByteArray(\\x1)\n"
                      "COPY_CLIPBOARD=true\nHELP_POSITION=false\nHIGH_SCORE=@Size(1 2)\n")
        << QVariantMap{{ANTE_TYPE, ANTE_TYPE_FRACTION_BB}, {ANTE_INDEX, 1}, {SLIDER_TYPE, 1.0}, {SLIDER_INDEX, 3},
                       {COPY_CLIPBOARD, true}, {HELP_POSITION, false}}
        << QStringList{ANTE_TYPE, SLIDER_TYPE, DEFAULT_PLAYERS, POSITION_ABBR, HIGH_SCORE};
    QTest::newRow("missing keys") << QByteArray("[General]\nAPP_STARTED=true\n") << QVariantMap{}
                                  << QStringList{ANTE_TYPE, ANTE_INDEX, SLIDER_TYPE, SLIDER_INDEX, DEFAULT_PLAYERS,
                                                 POSITION_ABBR, COPY_CLIPBOARD, HELP_POSITION, HIGH_SCORE};
    // The reverse of the row before last: the types are sound and the indices are derived from
    // them. ANTE_TYPE_FRACTION_SB turns 7 into 2, and the step 0.1 turns -1 into 0. The table
    // sizes 8, 0 are kept in their order.
    QTest::newRow("indices out of range follow sound types")
        << QByteArray("[General]\nAPP_STARTED=true\nANTE_TYPE=ANTE_TYPE_FRACTION_SB\nANTE_INDEX=7\nSLIDER_TYPE=0.1\n"
                      "SLIDER_INDEX=-1\nDEFAULT_PLAYERS=8, 0\nPOSITION_ABBR=true\nCOPY_CLIPBOARD=false\n"
                      "HELP_POSITION=true\nHIGH_SCORE=900\n")
        << QVariantMap{{ANTE_TYPE, ANTE_TYPE_FRACTION_SB},
                       {ANTE_INDEX, 2},
                       {SLIDER_TYPE, 0.1},
                       {SLIDER_INDEX, 0},
                       {DEFAULT_PLAYERS, QVariant::fromValue(QList<int>{8, 0})},
                       {POSITION_ABBR, true},
                       {HIGH_SCORE, 900.0}}
        << QStringList{ANTE_INDEX, SLIDER_INDEX};
    // The list holds a 9 and the 2 twice. It is replaced as a whole by the first-run list, not
    // trimmed to its good entries.
    QTest::newRow("table sizes out of range or twice")
        << QByteArray("[General]\nAPP_STARTED=true\nANTE_TYPE=ANTE_TYPE_PERCENTAGE\nANTE_INDEX=0\nSLIDER_TYPE=0.5\n"
                      "SLIDER_INDEX=2\nDEFAULT_PLAYERS=2, 9, 2\nPOSITION_ABBR=false\nCOPY_CLIPBOARD=false\n"
                      "HELP_POSITION=true\nHIGH_SCORE=0\n")
        << QVariantMap{} << QStringList{DEFAULT_PLAYERS};
    // RANGE_LENS is not among the keys of kFirstRun, so this row checks only that the log names it
    // and that the other settings stay as they were. The PAYOUTS row works the same way.
    QTest::newRow("a lens the chart has not")
        << QByteArray("[General]\nAPP_STARTED=true\nANTE_TYPE=ANTE_TYPE_PERCENTAGE\nANTE_INDEX=0\nSLIDER_TYPE=0.5\n"
                      "SLIDER_INDEX=2\nDEFAULT_PLAYERS=0, 1, 2, 3, 4\nPOSITION_ABBR=false\nCOPY_CLIPBOARD=false\n"
                      "HELP_POSITION=true\nHIGH_SCORE=0\nRANGE_LENS=SIDEWAYS\n")
        << QVariantMap{} << QStringList{RANGE_LENS};
    QTest::newRow("payouts the app does not know")
        << QByteArray("[General]\nAPP_STARTED=true\nANTE_TYPE=ANTE_TYPE_PERCENTAGE\nANTE_INDEX=0\nSLIDER_TYPE=0.5\n"
                      "SLIDER_INDEX=2\nDEFAULT_PLAYERS=0, 1, 2, 3, 4\nPOSITION_ABBR=false\nCOPY_CLIPBOARD=false\n"
                      "HELP_POSITION=true\nHIGH_SCORE=0\nPAYOUTS=bubble\n")
        << QVariantMap{} << QStringList{PAYOUTS};
    // A file the store cannot parse at all: set aside, and a first run begins.
    QTest::newRow("not a settings file") << QByteArray("\x01\xfe[\xff\n=\x80=\n[General]\nAPP_STARTED=true\n", 30)
                                         << QVariantMap{} << QStringList{QStringLiteral("cannot be read")};
}

void TestDamagedSettings::unusableValuesStartFromTheirFirstRunValues()
{
    QFETCH(QByteArray, store);
    QFETCH(QVariantMap, expected);
    QFETCH(QStringList, mended);

    QVariantMap wanted = kFirstRun;
    // The indices that belong to the first-run types: 0 for the percentage ante, 2 for the step of
    // 0.5. The row's own expectations go in last and so win over these.
    wanted.insert(ANTE_INDEX, 0);
    wanted.insert(SLIDER_INDEX, 2);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        wanted.insert(it.key(), it.value());

    writeStore(store);
    {
        // Made before the settings are read, so the line is caught. The block ends its life before
        // the second run starts a log of its own.
        MessageLog log;
        SettingsManager::getInstance().initialiseSettings();
        const QString wrong = differences(laterRunSettings(), wanted);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(SettingsManager::getInstance().playerSelectedIndex(),
                 wanted.value(DEFAULT_PLAYERS).value<QList<int>>());
        // One line must name every mended key together, however many there are.
        QCOMPARE(storeLines(log).size(), 1);
        for (const QString &key : mended)
            QVERIFY2(storeLines(log).first().contains(key), qPrintable(key + " in " + storeLines(log).first()));
        for (const QString &key : wanted.keys())
            if (!mended.contains(key))
                QVERIFY2(!storeLines(log).first().contains(key + QLatin1Char(',')),
                         qPrintable(key + " in " + storeLines(log).first()));
    }

    // A file that could not be read at all is kept beside the new store.
    if (mended.contains(QStringLiteral("cannot be read"))) {
        // The copy must hold the very bytes that were written, since the new store no longer has
        // them.
        QFile aside(SettingsManager::storePath() + QStringLiteral(".damaged"));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), store);
    }

    // The mended values went back to the store: the next run reads them quietly.
    SettingsManager::destroyInstance();
    // The same bytes go back through writeStore() only for its old time stamp, which makes the
    // second run read the file from disk. That run must find the same values and log nothing,
    // which shows that the mending was saved and not just cached.
    QFile file(SettingsManager::storePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray mendedStore = file.readAll();
    file.close();
    writeStore(mendedStore);
    MessageLog log;
    SettingsManager::getInstance().initialiseSettings();
    const QString wrong = differences(laterRunSettings(), wanted);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(storeLines(log), QStringList());
}

void TestDamagedSettings::theAppStartsOnADamagedStore()
{
    AppHarness app;
    // Written before start(), which reads it: a step of 0, a negative table size and an empty ante
    // type.
    writeStore("[General]\nAPP_STARTED=true\nSLIDER_TYPE=0\nDEFAULT_PLAYERS=-3\nANTE_TYPE=\n");
    QVERIFY(app.start());
    auto *shove = app.screen<ShoveView>();
    QVERIFY(shove);
    // A step of 0 would leave the slider without stops: it takes the first-run step.
    QCOMPARE(shove->blindslider()->stepSize(), 0.5);
    QStringList sizes;
    for (ToggleButton *button : shove->players()->findChildren<ToggleButton *>())
        if (button->isVisible())
            sizes << button->label();
    // The first-run table sizes 0 to 4 appear as 10 down to 6, so an entry i stands for 10 - i
    // players. The last button is not a size.
    QCOMPARE(sizes, (QStringList{"10", "9", "8", "7", "6", "..."}));
    Pointer::click(shove->calculate());
    QVERIFY(app.waitForScreen(QStringLiteral("CalculationViewMediator")));
    auto *result = app.screen<CalculationView>();
    QVERIFY(result);
    // The screen can be up before its answer has come, so the text is polled.
    QTRY_VERIFY(result->info().startsWith(QStringLiteral("You can shove")));
}

void TestDamagedSettings::storeOutOfReachKeepsEverythingInMemory_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("read-only file") << "read-only";
    QTest::newRow("folder cannot be made") << "no folder";
}

void TestDamagedSettings::storeOutOfReachKeepsEverythingInMemory()
{
    QFETCH(QString, obstacle);
    if (obstacle == "read-only") {
        // A normal first run creates the store. Its instance is then destroyed, so that the one
        // under test meets the file already read-only.
        SettingsManager::getInstance().initialiseSettings();
        SettingsManager::destroyInstance();
        const QString folder = TestEnvironment::settingsFolder();
        QVERIFY(QFile::setPermissions(SettingsManager::storePath(), QFile::ReadOwner | QFile::ReadGroup));
        // The folder loses its write permission too, because otherwise a new file could be put in
        // place of the read-only one.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        // Permissions do not bind root, so the test is skipped if the file still opens for
        // writing. Append keeps a successful open from truncating it.
        QFile probe(SettingsManager::storePath());
        if (probe.open(QIODevice::WriteOnly | QIODevice::Append))
            QSKIP("this user writes read-only files (root): no store can be made read-only here");
    } else {
        blockFolder();
    }

    MessageLog log;
    SettingsManager &settings = SettingsManager::getInstance();
    settings.initialiseSettings();
    settings.cacheSetting(POSITION_ABBR, true);
    // Set as an int on purpose: it must come back from the cache as the double 1.0.
    settings.cacheSetting(SLIDER_TYPE, 1);
    settings.cacheSetting(DEFAULT_PLAYERS, QVariant::fromValue(QList<int>{2, 3}));
    settings.cacheSetting(TRAINING_PLAYER, 7);
    // Gives back the higher of the new score and the kept one, so 300 after 700 still gives 700,
    // and 700 is what stays in the cache.
    QCOMPARE(settings.getHighScore(700), 700.0);
    QCOMPARE(settings.getHighScore(300), 700.0);

    QVERIFY(settings.isOn(POSITION_ABBR));
    QVERIFY(sameTyped(settings.getCacheSetting(SLIDER_TYPE), QVariant(1.0)));
    QVERIFY(sameTyped(settings.getCacheSetting(DEFAULT_PLAYERS), QVariant::fromValue(QList<int>{2, 3})));
    QVERIFY(sameTyped(settings.getCacheSetting(TRAINING_PLAYER), QVariant(7)));
    QVERIFY(sameTyped(settings.getCacheSetting(HIGH_SCORE), QVariant(700.0)));
    // Never set in this run, so it shows that the first-run values are there even without a store.
    QVERIFY(settings.isOn(HELP_POSITION));
    // Several settings were changed after the first failure, yet the problem is logged once.
    QCOMPARE(storeLines(log).size(), 1);
    QVERIFY2(storeLines(log).first().contains(QLatin1String("cannot be written")), qPrintable(storeLines(log).first()));
}

void TestDamagedSettings::theAppWorksWhenNoStoreCanBeMade()
{
    AppHarness app;
    // Blocked before start(), so the app meets the missing store while it boots.
    blockFolder();
    QVERIFY(app.start());
    auto *shove = app.screen<ShoveView>();
    QVERIFY(shove);
    // A tap rebuilds the row: the buttons found before it are gone after it.
    for (ToggleButton *button : shove->players()->findChildren<ToggleButton *>())
        if (button->label() == QLatin1String("7")) {
            Pointer::click(button);
            break;
        }
    // The tap took effect in the running state although nothing could be saved.
    QCOMPARE(LocalDataManager::getInstance().totalPlayers(), 7);
    Pointer::click(shove->calculate());
    QVERIFY(app.waitForScreen(QStringLiteral("CalculationViewMediator")));
    auto *result = app.screen<CalculationView>();
    QVERIFY(result);
    QTRY_VERIFY(result->info().startsWith(QStringLiteral("You can shove")));
    // Held in memory only, as no file could take it.
    QVERIFY(SettingsManager::getInstance().isOn(APP_STARTED));
}

QTEST_MAIN(TestDamagedSettings)
#include "tst_damagedsettings.moc"
