/*
 * Sends SHOW_ANTE_SETTINGS without a body; the incoming notification is ignored.
 */
#include "CheckAnteSettingsCommand.h"

#include "ApplicationFacade.h"
#include "events/ApplicationEvent.h"

void CheckAnteSettingsCommand::execute(const Notification &)
{
    ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_ANTE_SETTINGS);
}
