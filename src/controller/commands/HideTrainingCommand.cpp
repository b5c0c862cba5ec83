/*
 * Works in two steps: execute() requests the turn, and turned() carries on when the orientation
 * reports its end, retrying at most once.
 */
#include "HideTrainingCommand.h"

#include "ApplicationFacade.h"
#include "Jamlet.h"
#include "events/ApplicationEvent.h"
#include "framework/Notification.h"

void HideTrainingCommand::execute(const Notification &notification)
{
    Jamlet *app = ApplicationFacade::getInstance().application();
    if (!app)
        return;
    // Copied because the notification does not outlive execute(), while the turn may end later.
    m_pending = notification.body().toString();
    keepAlive();
    Orientation &orientation = app->orientation();
    // Connected before the request, so a signal emitted during request() is not missed.
    connect(&orientation, &Orientation::orientationChanged, this, &HideTrainingCommand::turned,
            Qt::SingleShotConnection);
    orientation.request(Orientation::Kind::Default);
}

void HideTrainingCommand::turned(Orientation::Kind after)
{
    ApplicationFacade &facade = ApplicationFacade::getInstance();
    Jamlet *app = facade.application();
    if (after != Orientation::Kind::Default && !m_retried && app) {
        // One more try; a window stuck in another orientation still gets its
        // main view back below, as a blank window is a dead end.
        m_retried = true;
        // The first connection was used up by this signal, so the retry needs a new one. If the
        // second turn also ends elsewhere, m_retried is true and the code falls through.
        connect(&app->orientation(), &Orientation::orientationChanged, this,
                &HideTrainingCommand::turned, Qt::SingleShotConnection);
        app->orientation().request(Orientation::Kind::Default);
        return;
    }
    // The main view comes back first, so the pending notification is handled with it already
    // restored.
    facade.sendNotification(ApplicationEvent::SHOW_MAIN_VIEW);
    if (!m_pending.isEmpty())
        facade.sendNotification(m_pending);
    finish();
}
