/*
 * Forwards one notification as another, without a body, before execute() returns.
 */
#include "CalculationCommand.h"

#include "ApplicationFacade.h"
#include "events/ApplicationEvent.h"

void CalculationCommand::execute(const Notification &)
{
    ApplicationFacade::getInstance().sendNotification(ApplicationEvent::SHOW_CALCULATION_VIEW);
}
