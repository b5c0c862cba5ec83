#pragma once

#include "events/AbstractEvent.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

// Listeners subscribe by event type and are called in order of subscription.
// A listener bound to a context object goes away with that object.
class EventSource : public QObject
{
    Q_OBJECT
public:
    using Listener = std::function<void(const AbstractEvent &)>;

    explicit EventSource(QObject *parent = nullptr) : QObject(parent) {}

    // Returns an id for removeEventListener().
    int addEventListener(const QString &type, QObject *context, Listener listener);
    void removeEventListener(int id);

    // Sends an event of `type` carrying `data` to that type's listeners.
    bool broadcast(const QString &type, const QVariant &data = {});

private:
    struct Subscription {
        int id;
        QString type;
        QPointer<QObject> context;
        bool hasContext;
        Listener listener;
    };
    QList<Subscription> m_subscriptions;
    int m_nextId = 1;
};
