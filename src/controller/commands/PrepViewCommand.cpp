/*
 * Takes the root object from the notification's body and hands its new mediator to the facade,
 * which owns it from then on.
 */
#include "PrepViewCommand.h"

#include "ApplicationFacade.h"
#include "Jamlet.h"
#include "framework/Notification.h"
#include "view/ApplicationMediator.h"

void PrepViewCommand::execute(const Notification &notification)
{
    auto *app = notification.bodyAs<Jamlet *>();
    ApplicationFacade::getInstance().registerMediator(std::make_unique<ApplicationMediator>(app));
}
