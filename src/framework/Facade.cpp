#include "Facade.h"

#include "Mediator.h"

Facade::Facade(QObject *parent) : QObject(parent) {}

Facade::~Facade() = default;

void Facade::registerCommand(const QString &notificationName, CommandFactory factory)
{
    m_commands.insert(notificationName, std::move(factory));
}

void Facade::registerMediator(std::unique_ptr<Mediator> mediator)
{
    if (!mediator || m_mediators.contains(mediator->mediatorName()))
        return;
    Mediator *registered = mediator.release();
    registered->setParent(this);
    m_mediators.insert(registered->mediatorName(), registered);
    for (const QString &interest : registered->listNotificationInterests())
        m_observers[interest].append(registered);
    registered->onRegister();
}

void Facade::removeMediator(const QString &mediatorName)
{
    Mediator *mediator = m_mediators.take(mediatorName);
    if (!mediator)
        return;
    for (const QString &interest : mediator->listNotificationInterests()) {
        auto it = m_observers.find(interest);
        if (it == m_observers.end())
            continue;
        it->removeAll(mediator);
        if (it->isEmpty())
            m_observers.erase(it);
    }
    mediator->onRemove();
    // Removal may happen inside the mediator's own handler, so it is never
    // deleted here: it goes with its view, or at the next turn of the loop.
    if (QObject *view = mediator->viewComponent())
        mediator->setParent(view);
    else
        mediator->deleteLater();
}

Mediator *Facade::retrieveMediator(const QString &mediatorName) const
{
    return m_mediators.value(mediatorName, nullptr);
}

bool Facade::hasMediator(const QString &mediatorName) const
{
    return m_mediators.contains(mediatorName);
}

void Facade::sendNotification(const QString &notificationName, const QVariant &body)
{
    const Notification notification(notificationName, body);
    emit notificationSent(notificationName, body);
    if (auto it = m_commands.constFind(notificationName); it != m_commands.constEnd())
        runCommand(*it, notification, this);
    // A receiver may register or remove mediators while this runs, so deliver to
    // a snapshot and skip any that have been removed meanwhile.
    const QList<QPointer<Mediator>> observers = m_observers.value(notificationName);
    for (const QPointer<Mediator> &observer : observers) {
        if (observer && m_mediators.value(observer->mediatorName()) == observer.data())
            observer->handleNotification(notification);
    }
}
