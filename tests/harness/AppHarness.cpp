/*
 * Drives one run of the app inside a test: it resets the app's global state, opens a database,
 * builds the window and waits until the first screen can take a tap. The order in start() matters:
 * the recorders and the notification listener are on the facade, and the database is open, before
 * the window is created. The accessors read through that window, and waitForScreen() polls the
 * app's own singletons.
 */
#include "AppHarness.h"

#include "ApplicationFacade.h"
#include "FixtureDatabase.h"
#include "Jamlet.h"
#include "RecordingAnalytics.h"
#include "RecordingBrowser.h"
#include "TestEnvironment.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/LocalDataManager.h"
#include "view/components/ScreenNavigator.h"

#include <QSignalSpy>
#include <QTest>

AppHarness::AppHarness()
{
    TestEnvironment::resetApp();
    m_fixturePath = m_dir.filePath(QStringLiteral("fixture.sqlite"));
}

AppHarness::~AppHarness()
{
    // The window goes first, so that it is destroyed before the state under it is reset.
    m_window.reset();
    TestEnvironment::resetApp();
}

QByteArray AppHarness::fixtureKey()
{
    return FixtureDatabase::defaultKey();
}

bool AppHarness::start(const Options &options)
{
    QString database = options.databaseFile;
    // A restart() without a file passes here again and writes the fixture afresh.
    if (database.isEmpty()) {
        FixtureDatabase::create(m_fixturePath, fixtureKey());
        database = m_fixturePath;
    }
    ApplicationFacade &facade = ApplicationFacade::getInstance();
    // Both recorders write through pointers into this harness, so their reports land in its public
    // members.
    facade.setAnalyticsService(std::make_unique<RecordingAnalytics>(&analytics));
    facade.setBrowser(std::make_unique<RecordingBrowser>(&browserRequests, &browserOpens));
    QObject::connect(&facade, &Facade::notificationSent, &facade,
                     [this](const QString &name) { notifications << name; });
    // Opened here, the start-up finds the database on its way and leaves it be.
    DatabaseManager::getInstance().initialiseDB(database, fixtureKey());

    m_window = std::make_unique<AppWindow>(QVariantMap{
        {QStringLiteral("launchImageDuration"), options.launchImageDuration},
        {QStringLiteral("splashDuration"), options.splashDuration},
        {QStringLiteral("firstQuestionDelay"), options.firstQuestionDelay},
    });
    if (m_window->status() != QQuickView::Ready || !root())
        return false;
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return false;
    if (!options.waitForShove)
        return true;
    if (!waitForScreen(QStringLiteral("ShoveViewMediator"))
        || !QTest::qWaitFor([this] { return !root()->launchImageShown(); }, 5000))
        return false;
    // Positioners place what the start-up built at the next polish; a tap
    // before that frame could land on an item still sitting at the origin.
    QSignalSpy frame(m_window.get(), &QQuickWindow::frameSwapped);
    // An idle scene may draw nothing, so a frame is asked for; the spy is already listening by
    // then.
    m_window->update();
    return frame.wait(5000);
}

bool AppHarness::restart(const Options &options)
{
    m_window.reset();
    TestEnvironment::forgetApp();
    // These two lists start empty for the new run, while browserRequests carries on across
    // restarts.
    notifications.clear();
    analytics.clear();
    return start(options);
}

Jamlet *AppHarness::root() const
{
    return m_window ? m_window->root() : nullptr;
}

ScreenNavigator *AppHarness::navigator() const
{
    // Null until a window with a root exists, which lets currentScreen() be polled early.
    return root() ? root()->navigator() : nullptr;
}

QQuickItem *AppHarness::currentScreen() const
{
    return navigator() ? navigator()->currentItem() : nullptr;
}

bool AppHarness::waitForScreen(const QString &mediatorName, int timeoutMs) const
{
    return QTest::qWaitFor(
        [&] {
            return LocalDataManager::getInstance().currentMediator() == mediatorName && currentScreen()
                && ApplicationFacade::getInstance().hasMediator(mediatorName);
        },
        timeoutMs);
}
