/*
 * Sends SHOW_PLAYER_SETTINGS without a body, within the same call.
 */
#include "CheckPlayerSettingsCommand.h"

#include "ApplicationFacade.h"
#include "events/ApplicationEvent.h"

void CheckPlayerSettingsCommand::execute(const Notification &)
{
    ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_PLAYER_SETTINGS);
}
