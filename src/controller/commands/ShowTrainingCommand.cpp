#include "ShowTrainingCommand.h"

#include "ApplicationFacade.h"
#include "Jamlet.h"
#include "events/ApplicationEvent.h"

void ShowTrainingCommand::execute(const Notification &)
{
    Jamlet *app = ApplicationFacade::getInstance().application();
    if (!app)
        return;
    keepAlive();
    Orientation &orientation = app->orientation();
    connect(&orientation, &Orientation::orientationChanged, this, &ShowTrainingCommand::turned,
            Qt::SingleShotConnection);
    orientation.request(Orientation::Kind::RotatedLeft);
}

void ShowTrainingCommand::turned(Orientation::Kind after)
{
    ApplicationFacade &facade = ApplicationFacade::getInstance();
    if (after == Orientation::Kind::RotatedLeft) {
        facade.sendNotification(ApplicationEvent::SHOW_TRAINING_PAGE);
    } else if (Jamlet *app = facade.application()) {
        // The quiz needs landscape. Rather than leave the player with the main
        // view hidden and nothing over it, go back to the training settings.
        app->orientation().request(Orientation::Kind::Default);
        facade.sendNotification(ApplicationEvent::SHOW_MAIN_VIEW);
    }
    finish();
}
