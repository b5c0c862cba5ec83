#include "AboutViewMediator.h"

#include "events/ApplicationEvent.h"
#include "view/components/ToggleButton.h"
#include "view/components/settings/AboutView.h"

AboutViewMediator::AboutViewMediator(AboutView *view) : BaseMediator(NAME, view), m_about(view) {}

void AboutViewMediator::init()
{
    if (ToggleButton *back = m_about->backbtn())
        connect(back, &ToggleButton::clicked, this,
                [this] { sendNotification(ApplicationEvent::BACK_TO_SETTINGS); });
    sendPageAnalytics(ApplicationEvent::SHOW_ABOUT_PAGE);
}
