/*
 * Holds back a screen's init() until its view sits in a window, and passes notifications to the
 * facade. Page and button analytics share one notification name and differ by the record's type.
 */
#include "BaseMediator.h"

#include "ApplicationFacade.h"
#include "events/ApplicationEvent.h"
#include "types/AnalyticsRecord.h"
#include "types/AnalyticsType.h"

#include <QQuickWindow>

BaseMediator::BaseMediator(QString mediatorName, QQuickItem *view)
    : Mediator(std::move(mediatorName), view), m_view(view)
{
}

void BaseMediator::onRegister()
{
    if (!m_view)
        return;
    if (m_view->window()) {
        init();
        return;
    }
    // The connection is kept in a member so that the handler can drop it at the first real window:
    // init() then runs once, however often the view changes windows later.
    m_waitForWindow = connect(m_view, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) {
        if (!window)
            return;
        disconnect(m_waitForWindow);
        init();
    });
}

void BaseMediator::sendNotification(const QString &name, const QVariant &body)
{
    ApplicationFacade::getInstance().sendNotification(name, body);
}

void BaseMediator::sendPageAnalytics(const QString &screenName)
{
    sendNotification(ApplicationEvent::ANALYTICS,
                     QVariant::fromValue(AnalyticsRecord{AnalyticsType::PAGE_ANALYTICS, screenName}));
}

void BaseMediator::sendButtonAnalytics(const QString &label)
{
    sendNotification(ApplicationEvent::ANALYTICS,
                     QVariant::fromValue(AnalyticsRecord{AnalyticsType::BUTTON_ANALYTICS, label}));
}
