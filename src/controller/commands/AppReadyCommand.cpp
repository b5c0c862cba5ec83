/*
 * Passes on the database's readiness as a notification, either within execute() or later from the
 * opened() signal.
 */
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
    // Without this runCommand() would destroy the command on return, and the connection with it.
    keepAlive();
    connect(
        &database, &DatabaseManager::opened, this,
        [this] {
            ApplicationFacade::getInstance().sendNotification(ApplicationEvent::DATABASE_READY);
            finish();
        },
        Qt::SingleShotConnection);
}
