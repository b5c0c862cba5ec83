/*
 * Runs a one-shot timer on the splash screen and announces the app as ready when it ends. A failed
 * database open puts its message on the screen, and the quit button closes the window.
 */
#include "SplashViewMediator.h"

#include "Jamlet.h"
#include "events/ApplicationEvent.h"
#include "model/managers/DatabaseManager.h"
#include "view/components/SplashView.h"
#include "view/components/ToggleButton.h"

#include <QQuickWindow>

SplashViewMediator::SplashViewMediator(SplashView *view) : BaseMediator(NAME, view), m_splash(view)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { sendNotification(ApplicationEvent::APP_READY); });
}

void SplashViewMediator::init()
{
    int duration = 2000;
    // The duration belongs to the root, found by walking up the parents; without one it stays at
    // 2000 ms.
    for (QQuickItem *item = view(); item; item = item->parentItem())
        if (auto *root = qobject_cast<Jamlet *>(item)) {
            duration = root->splashDuration();
            break;
        }
    m_timer.start(duration);

    if (ToggleButton *quit = m_splash->quit())
        connect(quit, &ToggleButton::clicked, this, &SplashViewMediator::quitTapped);

    DatabaseManager &database = DatabaseManager::getInstance();
    connect(&database, &DatabaseManager::openFailed, this, &SplashViewMediator::showDatabaseProblem);
    // A failure from before the connection sends no signal now, so the stored error is looked at
    // too.
    if (!database.openError().isEmpty())
        showDatabaseProblem(database.openError());
}

void SplashViewMediator::showDatabaseProblem(const QString &problem)
{
    m_splash->setMessage(DatabaseManager::UNREADABLE, DatabaseManager::REPAIR, problem);
}

// The app's only window: closing it ends the run as the last window closed.
void SplashViewMediator::quitTapped()
{
    if (QQuickWindow *window = m_splash->window())
        window->close();
}
