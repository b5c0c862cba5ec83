/*
 * Tests the settings manager against its store on disk: first-run values, reading back after a
 * restart, the high score, the ante tables and a store that can't be written. Settings live in a
 * typed cache and as key=value text in the store, so the tests look at both sides. A restart is
 * imitated by destroying the instance and rewriting the file with an old time stamp, after which
 * getInstance() has to be asked again. initialiseSettings leaves stored training values alone;
 * intialiseTrainingSettings loads those.
 */
#include "TestEnvironment.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"

#include <QtTest>

using namespace SettingsType;

namespace {

// The key=value lines of the store's file as they are on disk.
QMap<QString, QString> storedLines()
{
    // A store that can't be opened gives an empty map, the same as one without any settings.
    QMap<QString, QString> lines;
    QFile file(SettingsManager::storePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // The section header and blank lines have no '=' and are skipped, as is a line with an
        // empty key. The split is at the first '=', so a later one stays in the value.
        if (eq > 0)
            lines.insert(line.left(eq), line.mid(eq + 1));
    }
    return lines;
}

// Puts `contents` on disk with an old time stamp, so that the next store reader
// takes the file from disk, as a new run of the app would, rather than what this
// process wrote.
void writeStore(const QByteArray &contents)
{
    // Opening for writing creates the file but not its folder, which may not exist before the
    // first store is written.
    QDir().mkpath(QFileInfo(SettingsManager::storePath()).absolutePath());
    QFile file(SettingsManager::storePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
    file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
}

// Ends the current run and hands its file to the next one. The instance goes first, so the bytes
// read are those it leaves behind; writing the same bytes again through writeStore gives the file
// its old time stamp. References to the former instance must not be used afterwards.
void rereadAsNextRun()
{
    SettingsManager::destroyInstance();
    QFile file(SettingsManager::storePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    file.close();
    writeStore(contents);
}

// QVariant's own == converts between numeric types, so an int 1 equals a double 1.0. Comparing the
// types as well catches a setting that came back with the right value in the wrong type.
bool sameTyped(const QVariant &a, const QVariant &b)
{
    return a.metaType() == b.metaType() && a == b;
}

// Text for failure messages that shows a variant's type beside its value. The temporary QDebug
// ends with its statement, so the text is complete when it is returned.
QString typed(const QVariant &value)
{
    QString text;
    QDebug(&text) << value;
    return text;
}

// Collects Qt's messages for as long as it lives and then puts the former handler back. Messages
// are not passed on to that handler meanwhile. Use one at a time: a second would clear the first
// one's list and overwrite the handler it has to restore.
class MessageRecorder
{
public:
    MessageRecorder() { s_messages.clear(); s_previous = qInstallMessageHandler(&MessageRecorder::record); }
    ~MessageRecorder() { qInstallMessageHandler(s_previous); }
    const QList<QPair<QtMsgType, QString>> &messages() const { return s_messages; }

private:
    static void record(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        s_messages.append({type, message});
    }
    // Static because Qt takes a plain function as its handler, which has no object to write to.
    static inline QList<QPair<QtMsgType, QString>> s_messages;
    static inline QtMessageHandler s_previous = nullptr;
};

// The cache after initialiseSettings on an empty store. The literals' types count, since sameTyped
// compares them: 5.0 is expected as a double, 5 as an int. The TRAINING_ entries are picked out by
// their prefix in other tests, so a new training key needs that prefix too.
const QVariantMap kFirstRunCache{
    {ANTE_TYPE, ANTE_TYPE_PERCENTAGE},
    {DEFAULT_PLAYERS, QVariant::fromValue(QList<int>{0, 1, 2, 3, 4})},
    {SLIDER_TYPE, 0.5},
    {POSITION_ABBR, false},
    {COPY_CLIPBOARD, false},
    {HELP_POSITION, true},
    {APP_STARTED, true},
    {HIGH_SCORE, 0.0},
    {TRAINING_ANTES, 10.0},
    {TRAINING_BLINDS_START, 5.0},
    {TRAINING_BLINDS_ENDS, 10.0},
    {TRAINING_PLAYER, 5},
    {TRAINING_QUESTION_TYPE, 1},
    {TRAINING_QUESTION_TOTAL, 10},
    {TRAINING_RANDOM, false},
};

}  // namespace

class TestSettingsManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstRun();
    void secondRunLoadsWhatTheFirstStored();
    void laterRunReadsTextValuesBackInTheirTypes();
    void changesSurviveARestart_data();
    void changesSurviveARestart();
    void highScore_data();
    void highScore();
    void anteArray_data();
    void anteArray();
    void trainingSettings_data();
    void trainingSettings();
    void unwritableStoreKeepsWorkingAndSaysSoOnce();
    void tables();
};

void TestSettingsManager::init()
{
    // Resetting here as well as in cleanup means a test doesn't depend on how the one before it
    // ended.
    TestEnvironment::resetApp();
    TestEnvironment::failOnWarnings();
}

void TestSettingsManager::cleanup()
{
    TestEnvironment::resetApp();
}

void TestSettingsManager::firstRun()
{
    SettingsManager &settings = SettingsManager::getInstance();
    // Getting the instance loads nothing by itself; before initialiseSettings a setting is an
    // invalid variant.
    QVERIFY(!settings.getCacheSetting(APP_STARTED).isValid());
    settings.initialiseSettings();

    // The loop below walks only the expected keys, so this comparison is what catches an extra
    // one.
    QCOMPARE(settings.localsettings().keys(), kFirstRunCache.keys());
    for (auto it = kFirstRunCache.cbegin(); it != kFirstRunCache.cend(); ++it)
        QVERIFY2(sameTyped(settings.getCacheSetting(it.key()), it.value()),
                 qPrintable(it.key() + QLatin1Char(' ') + typed(settings.getCacheSetting(it.key()))));
    QCOMPARE(settings.anteSelectedIndex(), 0);
    // Index 2 is the third slider step, .5, and so agrees with the cached SLIDER_TYPE of 0.5.
    QCOMPARE(settings.sliderSelectedIndex(), 2);
    QCOMPARE(settings.playerSelectedIndex(), (QList<int>{0, 1, 2, 3, 4}));
    QVERIFY(settings.isOn(HELP_POSITION));
    QVERIFY(!settings.isOn(POSITION_ABBR));
    QVERIFY(!settings.isOn(QStringLiteral("NO_SUCH_KEY")));

    const QMap<QString, QString> disk = storedLines();
    // The store differs from the cache in two ways. It has the selected indexes, which are no
    // cache keys, and it lacks the training values at this point. Values are plain text: 0.0
    // becomes "0" and the list is joined with ", ".
    const QMap<QString, QString> expected{
        {APP_STARTED, "true"},       {SLIDER_INDEX, "2"},        {SLIDER_TYPE, "0.5"},
        {ANTE_INDEX, "0"},           {ANTE_TYPE, ANTE_TYPE_PERCENTAGE}, {DEFAULT_PLAYERS, "0, 1, 2, 3, 4"},
        {POSITION_ABBR, "false"},    {COPY_CLIPBOARD, "false"},  {HELP_POSITION, "true"},
        {HIGH_SCORE, "0"}};
    QCOMPARE(disk, expected);
}

void TestSettingsManager::secondRunLoadsWhatTheFirstStored()
{
    SettingsManager::getInstance().initialiseSettings();
    rereadAsNextRun();

    SettingsManager &settings = SettingsManager::getInstance();
    settings.initialiseSettings();
    QVariantMap expected = kFirstRunCache;
    // In a later run initialiseSettings fills in no training values, so they drop out of the
    // expected cache.
    expected.removeIf([](const auto &entry) { return entry.key().startsWith(QLatin1String("TRAINING_")); });
    QCOMPARE(settings.localsettings().keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(sameTyped(settings.getCacheSetting(it.key()), it.value()),
                 qPrintable(it.key() + QLatin1Char(' ') + typed(settings.getCacheSetting(it.key()))));
    QCOMPARE(settings.anteSelectedIndex(), 0);
    QCOMPARE(settings.sliderSelectedIndex(), 2);
    QCOMPARE(settings.playerSelectedIndex(), (QList<int>{0, 1, 2, 3, 4}));
}

void TestSettingsManager::laterRunReadsTextValuesBackInTheirTypes()
{
    // Text as a former run would leave it. "1" for SLIDER_TYPE must come back as the double 1.0,
    // and "8, 1, 5" as a list of ints in that order, unsorted.
    writeStore("[General]\n"
               "APP_STARTED=true\n"
               "ANTE_TYPE=ANTE_TYPE_FRACTION_SB\n"
               "ANTE_INDEX=2\n"
               "SLIDER_TYPE=1\n"
               "SLIDER_INDEX=3\n"
               "DEFAULT_PLAYERS=8, 1, 5\n"
               "POSITION_ABBR=true\n"
               "HELP_POSITION=false\n"
               "HIGH_SCORE=1250.5\n"
               "RANGE_CHART=true\n"
               "TRAINING_RANDOM=true\n"
               "TRAINING_PLAYER=7\n");
    SettingsManager &settings = SettingsManager::getInstance();
    settings.initialiseSettings();

    QVERIFY(sameTyped(settings.getCacheSetting(ANTE_TYPE), QVariant(ANTE_TYPE_FRACTION_SB)));
    QVERIFY(sameTyped(settings.getCacheSetting(SLIDER_TYPE), QVariant(1.0)));
    QVERIFY(sameTyped(settings.getCacheSetting(DEFAULT_PLAYERS), QVariant::fromValue(QList<int>{8, 1, 5})));
    QVERIFY(sameTyped(settings.getCacheSetting(POSITION_ABBR), QVariant(true)));
    QVERIFY(sameTyped(settings.getCacheSetting(HELP_POSITION), QVariant(false)));
    QVERIFY(sameTyped(settings.getCacheSetting(HIGH_SCORE), QVariant(1250.5)));
    QVERIFY(sameTyped(settings.getCacheSetting(APP_STARTED), QVariant(true)));
    // RANGE_CHART has no first-run value, but it is loaded when the store has one.
    QVERIFY(sameTyped(settings.getCacheSetting(RANGE_CHART), QVariant(true)));
    // A switch missing from the store starts from its first-run value.
    QVERIFY(sameTyped(settings.getCacheSetting(COPY_CLIPBOARD), QVariant(false)));
    QVERIFY(!settings.isOn(COPY_CLIPBOARD));
    // Both training keys are in the store above, yet initialiseSettings leaves them out of the
    // cache.
    QVERIFY(!settings.getCacheSetting(TRAINING_RANDOM).isValid());
    QVERIFY(!settings.getCacheSetting(TRAINING_PLAYER).isValid());
    QCOMPARE(settings.anteSelectedIndex(), 2);
    QCOMPARE(settings.sliderSelectedIndex(), 3);
    QCOMPARE(settings.playerSelectedIndex(), (QList<int>{8, 1, 5}));
}

void TestSettingsManager::changesSurviveARestart_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("given");
    QTest::addColumn<QVariant>("cached");

    QTest::newRow("five table sizes") << DEFAULT_PLAYERS << QVariant::fromValue(QList<int>{4, 5, 6, 0, 1})
                                      << QVariant::fromValue(QList<int>{4, 5, 6, 0, 1});
    QTest::newRow("one table size") << DEFAULT_PLAYERS << QVariant::fromValue(QList<int>{3})
                                    << QVariant::fromValue(QList<int>{3});
    // An empty choice is a value of its own and must not turn back into the first-run list.
    QTest::newRow("no table size") << DEFAULT_PLAYERS << QVariant::fromValue(QList<int>{})
                                   << QVariant::fromValue(QList<int>{});
    // Where `given` and `cached` differ, the value is converted when it is cached: a variant list
    // becomes a QList<int> here, and the int 1 of the next row becomes 1.0.
    QTest::newRow("sizes as a variant list") << DEFAULT_PLAYERS << QVariant(QVariantList{2, 0})
                                             << QVariant::fromValue(QList<int>{2, 0});
    QTest::newRow("slider step 1") << SLIDER_TYPE << QVariant(1) << QVariant(1.0);
    QTest::newRow("slider step .1") << SLIDER_TYPE << QVariant(0.1) << QVariant(0.1);
    QTest::newRow("high score") << HIGH_SCORE << QVariant(1250.5) << QVariant(1250.5);
    QTest::newRow("switch on") << COPY_CLIPBOARD << QVariant(true) << QVariant(true);
    QTest::newRow("ante type") << ANTE_TYPE << QVariant(ANTE_TYPE_FRACTION_BB) << QVariant(ANTE_TYPE_FRACTION_BB);
}

void TestSettingsManager::changesSurviveARestart()
{
    QFETCH(QString, key);
    QFETCH(QVariant, given);
    QFETCH(QVariant, cached);

    SettingsManager::getInstance().initialiseSettings();
    SettingsManager::getInstance().cacheSetting(key, given);
    // Checked before the restart as well, so a failure shows whether caching or the way through
    // the store's text changed the value.
    QVERIFY2(sameTyped(SettingsManager::getInstance().getCacheSetting(key), cached),
             qPrintable(typed(SettingsManager::getInstance().getCacheSetting(key))));
    rereadAsNextRun();

    SettingsManager &settings = SettingsManager::getInstance();
    settings.initialiseSettings();
    QVERIFY2(sameTyped(settings.getCacheSetting(key), cached), qPrintable(typed(settings.getCacheSetting(key))));
}

void TestSettingsManager::highScore_data()
{
    QTest::addColumn<QVariant>("cached");
    QTest::addColumn<double>("offered");
    QTest::addColumn<double>("returned");
    QTest::addColumn<bool>("written");

    QTest::newRow("lower keeps the high score") << QVariant(450.0) << 300.0 << 450.0 << false;
    // The comparison lets an equal score through, so it is written though the number stays the
    // same.
    QTest::newRow("equal is written again") << QVariant(450.0) << 450.0 << 450.0 << true;
    QTest::newRow("higher replaces it") << QVariant(450.0) << 500.0 << 500.0 << true;
    QTest::newRow("none cached yet") << QVariant() << 300.0 << 300.0 << true;
}

void TestSettingsManager::highScore()
{
    QFETCH(QVariant, cached);
    QFETCH(double, offered);
    QFETCH(double, returned);
    QFETCH(bool, written);

    SettingsManager &settings = SettingsManager::getInstance();
    if (cached.isValid())
        settings.cacheSetting(HIGH_SCORE, cached);
    // A stand-in on disk shows whether the offer wrote the store.
    writeStore("[General]\nHIGH_SCORE=-7\n");

    QCOMPARE(settings.getHighScore(offered), returned);
    QCOMPARE(settings.getCacheSetting(HIGH_SCORE).toDouble(), returned);
    // Offering 300 against 450 leaves -7 on disk, while offering 500 replaces it with "500".
    QCOMPARE(storedLines().value(HIGH_SCORE), written ? QString::number(returned) : QStringLiteral("-7"));
}

void TestSettingsManager::anteArray_data()
{
    QTest::addColumn<QVariant>("anteType");
    QTest::addColumn<QString>("table");
    QTest::newRow("percentage") << QVariant(ANTE_TYPE_PERCENTAGE) << "percentile";
    QTest::newRow("fraction of the big blind") << QVariant(ANTE_TYPE_FRACTION_BB) << "bb";
    QTest::newRow("fraction of the small blind") << QVariant(ANTE_TYPE_FRACTION_SB) << "sb";
    // A missing or unknown type falls back to the big blind's fractions.
    QTest::newRow("absent") << QVariant() << "bb";
    QTest::newRow("unknown") << QVariant(QStringLiteral("ANTE_TYPE_OTHER")) << "bb";
}

void TestSettingsManager::anteArray()
{
    QFETCH(QVariant, anteType);
    QFETCH(QString, table);

    SettingsManager &settings = SettingsManager::getInstance();
    if (anteType.isValid())
        settings.cacheSetting(ANTE_TYPE, anteType);
    const LocalDataManager &data = LocalDataManager::getInstance();
    const QMap<QString, const OptionTable *> tables{{"percentile", &data.anteSizePercentileArray()},
                                                   {"bb", &data.anteSizeFractionBBArray()},
                                                   {"sb", &data.anteSizeFractionSBArray()}};
    // Compares addresses, not contents: the manager must hand out LocalDataManager's own table,
    // and an equal copy would fail.
    QCOMPARE(&settings.getAnteArray(), tables.value(table));
}

void TestSettingsManager::trainingSettings_data()
{
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<QVariantMap>("cached");

    QVariantMap defaults = kFirstRunCache;
    // Keeps just the training entries, the opposite of the filter for the second run.
    defaults.removeIf([](const auto &entry) { return !entry.key().startsWith(QLatin1String("TRAINING_")); });
    QTest::newRow("none stored: first-run values") << QByteArray("[General]\nAPP_STARTED=true\n") << defaults;

    // "true" is read as 1 for the question type, and "15" as the double 15.0.
    // TRAINING_QUESTION_TOTAL is not stored and stays absent: first-run values are not mixed into
    // a store that already has training settings.
    QTest::newRow("stored: read back in their types")
        << QByteArray("[General]\nAPP_STARTED=true\nTRAINING_RANDOM=true\nTRAINING_PLAYER=7\nTRAINING_ANTES=12.5\n"
                      "TRAINING_BLINDS_START=2.5\nTRAINING_BLINDS_ENDS=15\nTRAINING_QUESTION_TYPE=true\n")
        << QVariantMap{{TRAINING_RANDOM, true},          {TRAINING_PLAYER, 7},          {TRAINING_ANTES, 12.5},
                       {TRAINING_BLINDS_START, 2.5},     {TRAINING_BLINDS_ENDS, 15.0},
                       {TRAINING_QUESTION_TYPE, 1}};
    QTest::newRow("mixed ante")
        << QByteArray("[General]\nTRAINING_RANDOM=false\nTRAINING_ANTES=-1\nTRAINING_QUESTION_TYPE=0\n"
                      "TRAINING_QUESTION_TOTAL=20\n")
        << QVariantMap{{TRAINING_RANDOM, false}, {TRAINING_ANTES, -1.0}, {TRAINING_QUESTION_TYPE, 0},
                       {TRAINING_QUESTION_TOTAL, 20}};
}

void TestSettingsManager::trainingSettings()
{
    QFETCH(QByteArray, store);
    QFETCH(QVariantMap, cached);

    writeStore(store);
    SettingsManager &settings = SettingsManager::getInstance();
    settings.intialiseTrainingSettings();
    // APP_STARTED is in some of the stores but not in the expected keys, so this call must load
    // training settings and nothing else.
    QCOMPARE(settings.localsettings().keys(), cached.keys());
    for (auto it = cached.cbegin(); it != cached.cend(); ++it)
        QVERIFY2(sameTyped(settings.getCacheSetting(it.key()), it.value()),
                 qPrintable(it.key() + QLatin1Char(' ') + typed(settings.getCacheSetting(it.key()))));

    // The first-run values go to the store without a flush; the next change takes them along.
    settings.cacheSetting(HIGH_SCORE, 1);
    // This matters most for the first row, whose store had no training keys: they can be on disk
    // only because the change of the high score wrote them.
    const QMap<QString, QString> disk = storedLines();
    for (const QString &key : cached.keys())
        QVERIFY2(disk.contains(key), qPrintable(key));
}

void TestSettingsManager::unwritableStoreKeepsWorkingAndSaysSoOnce()
{
    // A folder where the store's file belongs cannot be written as one.
    QVERIFY(QDir().mkpath(SettingsManager::storePath()));

    // Installed before the manager is first asked for, so a message from its construction would be
    // counted too.
    MessageRecorder recorder;
    SettingsManager &settings = SettingsManager::getInstance();
    settings.initialiseSettings();
    settings.cacheSetting(COPY_CLIPBOARD, true);
    QCOMPARE(settings.getHighScore(900), 900.0);
    // 900 is remembered from the cache, since the store could not take it.
    QCOMPARE(settings.getHighScore(800), 900.0);

    QVERIFY(settings.isOn(COPY_CLIPBOARD));
    QVERIFY(settings.isOn(APP_STARTED));
    QCOMPARE(settings.getCacheSetting(SLIDER_TYPE), QVariant(0.5));
    // Initialising, changing a switch and raising the high score each have something to store, but
    // the failure is reported once, and not as a warning.
    QCOMPARE(recorder.messages().size(), 1);
    QCOMPARE_NE(recorder.messages().first().first, QtWarningMsg);
    QVERIFY(recorder.messages().first().second.contains(QStringLiteral("jamletdata")));
}

void TestSettingsManager::tables()
{
    const SettingsManager &settings = SettingsManager::getInstance();
    QStringList rows;
    // Joined into one string, so labels, data and their order are checked together. The order
    // matters because the selected indexes are positions in these tables.
    for (const OptionRecord &row : settings.anteSettings())
        rows.append(row.label + '=' + row.data.toString());
    QCOMPARE(rows.join(", "), QStringLiteral("% of Big Blind=ANTE_TYPE_PERCENTAGE, Fraction of Big "
                                             "Blind=ANTE_TYPE_FRACTION_BB, Fraction of Small Blind=ANTE_TYPE_FRACTION_SB"));
    rows.clear();
    for (const OptionRecord &row : settings.sliderSettings()) {
        // A double 1.0 and an int 1 both print as "1", so the text below can't tell them apart.
        QCOMPARE(row.data.typeId(), QMetaType::Double);
        rows.append(row.label + '=' + row.data.toString());
    }
    QCOMPARE(rows.join(", "), QStringLiteral(".1=0.1, .2=0.2, .5=0.5, 1=1"));
    QCOMPARE(settings.playerfull(), LocalDataManager::getInstance().playerfull().first(9));
}

QTEST_GUILESS_MAIN(TestSettingsManager)
#include "tst_settingsmanager.moc"
