#pragma once

#include "framework/Mediator.h"

#include <QPointer>
#include <QQuickItem>

// The base of every screen's mediator: init() runs once the view is on the
// displayed window, at registration if it is there already, else when it
// arrives. Removal detaches nothing: the view's listeners go with the view.
class BaseMediator : public Mediator
{
    Q_OBJECT
public:
    BaseMediator(QString mediatorName, QQuickItem *view);

    void onRegister() override;
    void onRemove() override {}
    virtual void init() {}

    QQuickItem *view() const { return m_view; }

protected:
    void sendNotification(const QString &name, const QVariant &body = {});
    void sendPageAnalytics(const QString &screenName);
    void sendButtonAnalytics(const QString &label);

private:
    QPointer<QQuickItem> m_view;
    QMetaObject::Connection m_waitForWindow;
};
