/*
 * Sends SHOW_SLIDER_SETTINGS without a body, within the same call.
 */
#include "CheckSliderSettingsCommand.h"

#include "ApplicationFacade.h"
#include "events/ApplicationEvent.h"

void CheckSliderSettingsCommand::execute(const Notification &)
{
    ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_SLIDER_SETTINGS);
}
