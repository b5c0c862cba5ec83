/*
 * Tests the configuration at two levels. The first test loads files directly and checks the key
 * and the problem text; the second starts the app with a configuration that cannot open the
 * database and checks what the splash screen says. Both are driven by tables of file contents
 * written into one temporary folder, where a null array means that the file does not exist.
 */
#include "AppHarness.h"
#include "FixtureDatabase.h"
#include "MessageLog.h"
#include "TestEnvironment.h"
#include "events/ApplicationEvent.h"
#include "model/managers/DatabaseManager.h"
#include "utils/AppConfig.h"
#include "view/components/ScreenNavigator.h"
#include "view/components/SplashView.h"

#include <QtTest>

namespace {

// Written into the files and later searched for in the splash text and the log, so it has to be a
// string that would not turn up there by chance.
const QByteArray kKey = QByteArrayLiteral("Sh1pped-Key-4567");

}  // namespace

// The configuration shipped beside the app (config/jamlet.ini): what the
// player is told when it is missing or holds no database key, and that the
// key never shows.
class TestShippedConfig : public QObject
{
    Q_OBJECT

private slots:
    // A failure here makes QtTest skip the tests, which could not write their files without the
    // folder.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void init() { TestEnvironment::failOnWarnings(); }

    void problems_data();
    void problems();
    void startupSaysWhatIsWrongAndNeverTheKey_data();
    void startupSaysWhatIsWrongAndNeverTheKey();

private:
    // `name` in the test folder, holding `contents`; null contents: no file.
    QString configFile(const QString &name, const char *contents)
    {
        const QString path = m_dir.filePath(name);
        // Rows can share a file name, so an earlier file is removed first; otherwise a row that
        // wants no file could find an old one.
        QFile::remove(path);
        if (contents) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return {};
            file.write(contents);
        }
        return path;
    }

    // Shared by the rows of both tests and deleted together with the test object.
    QTemporaryDir m_dir;
};

void TestShippedConfig::problems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");  // a null array: no file at all
    QTest::addColumn<QString>("problem");      // empty: none
    QTest::addColumn<QByteArray>("key");

    QTest::newRow("as shipped") << "shipped.ini" << ("[database]\nkey=" + kKey + "\n[analytics]\ntrackingId=UA-1\n")
                                << "" << kKey;
    QTest::newRow("missing") << "absent.ini" << QByteArray() << "is missing" << QByteArray();
    QTest::newRow("no database section") << "nosection.ini" << QByteArray("[analytics]\ntrackingId=UA-1\n")
                                         << "holds no database key" << QByteArray();
    QTest::newRow("an empty key") << "emptykey.ini" << QByteArray("[database]\nkey=\n") << "holds no database key"
                                  << QByteArray();
    // The name `key` alone is not enough: outside the database section it must be ignored, and the
    // loaded key stays empty.
    QTest::newRow("the key in another section") << "elsewhere.ini" << ("[product]\nkey=" + kKey + "\n")
                                                << "holds no database key" << QByteArray();
    // An empty array is not a null one: this row creates a file of no bytes, which is reported as
    // lacking a key and not as missing.
    QTest::newRow("an empty file") << "empty.ini" << QByteArray("") << "holds no database key" << QByteArray();
    QTest::newRow("bytes of noise") << "noise.ini" << QByteArray("\x01\xff\xfe[\x00\x80=", 8)
                                    << "holds no database key" << QByteArray();
}

void TestShippedConfig::problems()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(QString, problem);
    QFETCH(QByteArray, key);

    // Null must be passed on as a null pointer, because constData() of a null array still points
    // to an empty string and would create the file.
    const QString path = configFile(name, contents.isNull() ? nullptr : contents.constData());
    const AppConfig config = AppConfig::load(path);
    QCOMPARE(config.databaseKey(), key);
    // Only the sound file gets here; its tracking id shows that the other section was read as
    // well.
    if (problem.isEmpty()) {
        QCOMPARE(config.problem(), QString());
        QCOMPARE(config.trackingId(), QStringLiteral("UA-1"));
        return;
    }
    QVERIFY2(config.problem().contains(problem), qPrintable(config.problem()));
    // The message must name the file in the platform's own spelling, with backslashes on Windows.
    QVERIFY2(config.problem().contains(QDir::toNativeSeparators(path)), qPrintable(config.problem()));
}

void TestShippedConfig::startupSaysWhatIsWrongAndNeverTheKey_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing") << "absent.ini" << QByteArray() << "is missing";
    QTest::newRow("without its key") << "nokey.ini" << QByteArray("[analytics]\ntrackingId=UA-1\n")
                                     << "holds no database key";
    // A key that does not open the file: refused, and still never shown.
    QTest::newRow("a wrong key") << "wrongkey.ini" << ("[database]\nkey=" + kKey + "\n") << "configured key";
}

void TestShippedConfig::startupSaysWhatIsWrongAndNeverTheKey()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);

    // Set up before the app, so that it is listening when the first messages of the start are
    // logged.
    MessageLog output;
    AppHarness app;
    const QString database = m_dir.filePath(QStringLiteral("ranges.sqlite"));
    // The database itself is a real one, so the configuration is what keeps it from opening.
    FixtureDatabase::create(database);
    const AppConfig config = AppConfig::load(configFile(name, contents.isNull() ? nullptr : contents.constData()));
    // The first open wins: the harness's own with the fixture's key is ignored.
    DatabaseManager::getInstance().initialiseDB(database, config);
    AppHarness::Options options;
    options.databaseFile = database;
    // The start must stop at the splash screen in every row, so there is no Shove screen to wait
    // for.
    options.waitForShove = false;
    QVERIFY(app.start(options));

    auto *splash = qobject_cast<SplashView *>(app.currentScreen());
    QVERIFY(splash);
    // The message arrives some time after the start, so it is polled for while events are
    // processed.
    QTRY_VERIFY(!splash->message().isEmpty());
    // The headline is the same for all rows; only the detail below it tells the causes apart.
    QCOMPARE(splash->message(), DatabaseManager::UNREADABLE);
    QVERIFY2(splash->detail().contains(message), qPrintable(splash->detail()));
    // That something does not happen cannot be polled for. The pause gives a late notification or
    // a change of screen time to show up before the two checks that follow.
    QTest::qWait(100);
    QVERIFY(!app.notifications.contains(ApplicationEvent::DATABASE_READY));
    // The splash screen is still the only one on the stack.
    QCOMPARE(app.navigator()->depth(), 1);
    // These last checks matter most in the wrong-key row, the one whose file holds the key:
    // neither the player's text nor any logged line may repeat it.
    QVERIFY(!splash->detail().contains(QString::fromUtf8(kKey)));
    QVERIFY(output.linesWith(QString::fromUtf8(kKey)).isEmpty());
}

QTEST_MAIN(TestShippedConfig)
#include "tst_shippedconfig.moc"
