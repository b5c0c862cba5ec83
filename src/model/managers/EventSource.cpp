/*
 * Keeps subscriptions in the order they were added and calls those whose type equals the
 * broadcast's, in a way that lets a listener change the list while it is being called.
 */
#include "EventSource.h"

#include <algorithm>

int EventSource::addEventListener(const QString &type, QObject *context, Listener listener)
{
    const int id = m_nextId++;
    m_subscriptions.append({id, type, context, context != nullptr, std::move(listener)});
    return id;
}

void EventSource::removeEventListener(int id)
{
    m_subscriptions.removeIf([id](const Subscription &s) { return s.id == id; });
}

bool EventSource::broadcast(const QString &type, const QVariant &data)
{
    const AbstractEvent event(type, data);
    // Listeners may unsubscribe (or subscribe others) while being called.
    QList<int> ids;
    // Ids are collected first, so a listener added during this broadcast waits for the next one,
    // and one removed meanwhile is looked up in vain and skipped.
    for (const Subscription &s : std::as_const(m_subscriptions))
        if (s.type == type)
            ids.append(s.id);
    for (int id : ids) {
        auto it = std::find_if(m_subscriptions.cbegin(), m_subscriptions.cend(),
                               [id](const Subscription &s) { return s.id == id; });
        if (it == m_subscriptions.cend())
            continue;
        if (it->hasContext && !it->context) {
            removeEventListener(id);
            continue;
        }
        // Called through a copy, since a listener that unsubscribes itself would otherwise destroy
        // the function it is running in.
        const Listener listener = it->listener;
        listener(event);
    }
    return true;
}
