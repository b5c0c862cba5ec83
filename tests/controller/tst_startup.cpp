/*
 * Boots the application through a harness and checks the order of its start-up notifications, the
 * screen left on top, and what the splash screen shows when the database cannot be read. The
 * windowed tests choose timings and the database file through the harness options; one test has no
 * window and sends the first notification itself. The program also has a second mode, picked in
 * main by one exact argument, which boots the app once and returns its event loop's result as the
 * exit code. The quit test runs that mode as a child process.
 */
#include "AppHarness.h"
#include "ApplicationFacade.h"
#include "FixtureDatabase.h"
#include "Jamlet.h"
#include "Pointer.h"
#include "TestEnvironment.h"
#include "events/ApplicationEvent.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "view/components/ScreenNavigator.h"
#include "view/components/SplashView.h"
#include "view/components/ToggleButton.h"

#include <QtTest>

using namespace ApplicationEvent;

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnvironment::failOnWarnings(); }

    void databaseFirstThenSplashLeadsToTheShoveScreen()
    {
        AppHarness app;
        AppHarness::Options options;
        options.splashDuration = 300;
        QVERIFY(app.start(options));

        // The start-up steps in order, the database announced once, and the
        // splash screen left at the bottom of the stack under the Shove screen.
        const QStringList expected{ApplicationFacade::STARTUP, APP_READY, DATABASE_READY, SHOW_SHOVE};
        // Other notifications are dropped, but repeats of the four are kept: a second
        // DATABASE_READY would make five entries and fail the comparison.
        QStringList startup;
        for (const QString &name : std::as_const(app.notifications))
            if (expected.contains(name))
                startup << name;
        QCOMPARE(startup, expected);
        QCOMPARE(LocalDataManager::getInstance().currentMediator(), "ShoveViewMediator");
        QCOMPARE(LocalDataManager::getInstance().lastMediator(), QString());
        QCOMPARE(app.navigator()->depth(), 2);
        QVERIFY(app.root()->navbar()->isVisible());
        QVERIFY(ApplicationFacade::getInstance().hasMediator("SplashViewMediator"));
        QVERIFY(ApplicationFacade::getInstance().hasMediator("ApplicationMediator"));
        QCOMPARE(SettingsManager::getInstance().getCacheSetting(SettingsType::APP_STARTED), QVariant(true));
        QVERIFY(!LocalDataManager::getInstance().playerArraySmall().isEmpty());
    }

    void launchImageStaysUpAtLeastItsTime()
    {
        AppHarness app;
        AppHarness::Options options;
        options.launchImageDuration = 400;
        options.waitForShove = false;
        QElapsedTimer clock;
        // Started before the boot, so the reading covers the image's whole time on screen and can
        // only be longer than it.
        clock.start();
        QVERIFY(app.start(options));
        QVERIFY(app.root()->launchImageShown());
        QTRY_VERIFY(!app.root()->launchImageShown());
        QVERIFY(clock.elapsed() >= 400);
    }

    // Without a window: the splash timer's APP_READY arrives before the
    // database has opened, and DATABASE_READY waits for its "ready".
    void splashFirstWaitsForTheDatabase()
    {
        // The facade and managers are shared by the whole process, so state left by an earlier
        // test is cleared before the facade is fetched and watched.
        TestEnvironment::resetApp();
        QTemporaryDir dir;
        const QString file = dir.filePath("fixture.sqlite");
        FixtureDatabase::create(file, AppHarness::fixtureKey());
        ApplicationFacade &facade = ApplicationFacade::getInstance();
        QSignalSpy sent(&facade, &Facade::notificationSent);

        facade.sendNotification(APP_READY);
        // Lets queued work run first, so that a count of zero means held back and not merely still
        // pending.
        QCoreApplication::processEvents();
        auto count = [&](const QString &name) {
            return std::count_if(sent.cbegin(), sent.cend(),
                                 [&](const QList<QVariant> &args) { return args.at(0).toString() == name; });
        };
        QCOMPARE(count(DATABASE_READY), 0);

        DatabaseManager::getInstance().initialiseDB(file, AppHarness::fixtureKey());
        QTRY_COMPARE(count(DATABASE_READY), 1);
        // Checked without a further wait: SHOW_SHOVE must already be out once DATABASE_READY has
        // been seen.
        QCOMPARE(count(SHOW_SHOVE), 1);
        // Time for a late duplicate to arrive; the retry above stops at the first match and would
        // miss it.
        QTest::qWait(50);
        QCOMPARE(count(DATABASE_READY), 1);
        TestEnvironment::resetApp();
    }

    void unreadableDatabaseIsReportedOnTheSplash_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("wrong key") << "wrong key";
        QTest::newRow("not a database") << "garbage";
    }
    void unreadableDatabaseIsReportedOnTheSplash()
    {
        QFETCH(QString, problem);
        AppHarness app;
        QTemporaryDir dir;
        const QString file = dir.filePath("broken.sqlite");
        // The "missing" row matches neither branch, so the path names no file in the new
        // directory.
        if (problem == "wrong key") {
            FixtureDatabase::create(file, QByteArrayLiteral("AnotherKey654321"));
        } else if (problem == "garbage") {
            // Local to this branch, so the file is flushed and closed before the app opens it.
            QFile garbage(file);
            QVERIFY(garbage.open(QIODevice::WriteOnly));
            garbage.write(QByteArray(4096, 'x'));
        }
        AppHarness::Options options;
        options.databaseFile = file;
        options.waitForShove = false;
        QVERIFY(app.start(options));

        // Null when another screen is on top, so the check below also proves that start-up has not
        // moved on.
        auto *splash = qobject_cast<SplashView *>(app.currentScreen());
        QVERIFY(splash);
        QTRY_VERIFY(!splash->message().isEmpty());
        // What failed, what mends it, and what exactly is wrong: never the
        // file's path alone, never the key.
        QCOMPARE(splash->message(), DatabaseManager::UNREADABLE);
        QCOMPARE(splash->advice(), DatabaseManager::REPAIR);
        QVERIFY(splash->detail().contains("range database"));
        QVERIFY(!splash->detail().contains(QString::fromUtf8(AppHarness::fixtureKey())));
        QVERIFY(splash->quit()->isVisible());
        // The two checks after this expect nothing to happen, so a late DATABASE_READY or a pushed
        // screen gets time to show up.
        QTest::qWait(100);
        QVERIFY(!app.notifications.contains(DATABASE_READY));
        QCOMPARE(app.navigator()->depth(), 1);
    }

    void quitOnTheSplashEndsTheRun()
    {
        // The run's own event loop only ends in a process of its own: this
        // program again, told to boot on a file that is no database and tap Quit.
        QProcess run;
        run.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kQuitFromSplash)});
        // Longer than the child's own limits of 10 s for the button and 20 s for the loop, so a
        // stuck child can still report 2 or 3 itself.
        QVERIFY(run.waitForFinished(60000));
        const QByteArray output = run.readAllStandardOutput() + run.readAllStandardError();
        // A crashed process has no meaningful exit code, so the exit status is checked as well.
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("quit tapped"), output.constData());
    }

public:
    static constexpr const char *kQuitFromSplash = "--quit-from-splash";

    // Boots the app on a file that is no database, taps Quit on the splash
    // screen and returns what the application's event loop returned; 2 when
    // Quit was not offered, 3 when the loop did not end.
    static int quitFromSplash()
    {
        AppHarness app;
        QTemporaryDir dir;
        const QString file = dir.filePath("notes.sqlite");
        QFile notes(file);
        // Code 2 also covers failures before the button matters: the file not written, the app not
        // started, or another screen on top.
        if (!notes.open(QIODevice::WriteOnly) || notes.write("Not a database.\n") <= 0)
            return 2;
        notes.close();
        AppHarness::Options options;
        options.databaseFile = file;
        options.waitForShove = false;
        if (!app.start(options))
            return 2;
        auto *splash = qobject_cast<SplashView *>(app.currentScreen());
        if (!splash || !QTest::qWaitFor([splash] { return splash->quit()->isVisible(); }, 10000))
            return 2;
        // Runs once the loop below is turning; a quit requested before exec would have no loop to
        // end. With the splash as context, the tap is dropped if the splash is destroyed first.
        QTimer::singleShot(0, splash, [splash] {
            Pointer::click(splash->quit());
            qInfo("quit tapped");
        });
        QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(3); });
        return QGuiApplication::exec();
    }
};

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    // Decided before Qt Test sees the arguments, as it would reject this one as an unknown option.
    if (argc == 2 && qstrcmp(argv[1], TestStartup::kQuitFromSplash) == 0)
        return TestStartup::quitFromSplash();
    TestStartup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
