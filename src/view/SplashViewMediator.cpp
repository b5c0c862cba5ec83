#include "SplashViewMediator.h"

#include "Jamlet.h"
#include "events/ApplicationEvent.h"
#include "model/managers/DatabaseManager.h"
#include "view/components/SplashView.h"

#include <QQuickWindow>

SplashViewMediator::SplashViewMediator(SplashView *view) : BaseMediator(NAME, view), m_splash(view)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { sendNotification(ApplicationEvent::APP_READY); });
}

SplashViewMediator::~SplashViewMediator()
{
    if (DatabaseManager::hasInstance())
        DatabaseManager::getInstance().removeEventListener(m_openFailedSubscription);
}

void SplashViewMediator::init()
{
    int duration = 2000;
    for (QQuickItem *item = view(); item; item = item->parentItem())
        if (auto *root = qobject_cast<Jamlet *>(item)) {
            duration = root->splashDuration();
            break;
        }
    m_timer.start(duration);

    DatabaseManager &database = DatabaseManager::getInstance();
    m_openFailedSubscription = database.addEventListener(
        DatabaseManager::OPEN_FAILED, this,
        [this](const AbstractEvent &event) { showDatabaseProblem(event.data().toString()); });
    if (!database.openError().isEmpty())
        showDatabaseProblem(database.openError());
}

void SplashViewMediator::showDatabaseProblem(const QString &problem)
{
    m_splash->setMessage(problem);
}
