#include "AppReadyCommand.h"

#include "ApplicationFacade.h"
#include "events/ApplicationEvent.h"
#include "model/managers/DatabaseManager.h"

void AppReadyCommand::execute(const Notification &)
{
    DatabaseManager &database = DatabaseManager::getInstance();
    if (database.ready()) {
        ApplicationFacade::getInstance().sendNotification(ApplicationEvent::DATABASE_READY);
        return;
    }
    keepAlive();
    m_subscription = database.addEventListener(DatabaseManager::READY, this, [this](const AbstractEvent &) {
        DatabaseManager::getInstance().removeEventListener(m_subscription);
        ApplicationFacade::getInstance().sendNotification(ApplicationEvent::DATABASE_READY);
        finish();
    });
}
