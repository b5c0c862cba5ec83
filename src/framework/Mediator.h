#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class Notification;

// Screen logic registered with the facade under a fixed name. It lists the
// notification names it is interested in and receives them in its handler.
class Mediator : public QObject
{
    Q_OBJECT
public:
    Mediator(QString mediatorName, QObject *viewComponent);
    ~Mediator() override = default;

    const QString &mediatorName() const { return m_mediatorName; }
    QObject *viewComponent() const { return m_viewComponent; }

    virtual QStringList listNotificationInterests() const { return {}; }
    virtual void handleNotification(const Notification &) {}
    virtual void onRegister() {}
    virtual void onRemove() {}

private:
    QString m_mediatorName;
    QPointer<QObject> m_viewComponent;
};
