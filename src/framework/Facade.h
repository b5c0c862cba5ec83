#pragma once

#include "CommandFactory.h"
#include "Notification.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class Mediator;

// Carries named notifications to the one command registered for the name and
// then to every mediator interested in it, in order of registration,
// synchronously and depth first.
class Facade : public QObject
{
    Q_OBJECT
public:
    explicit Facade(QObject *parent = nullptr);
    ~Facade() override;

    void registerCommand(const QString &notificationName, CommandFactory factory);
    template <typename Command>
    void registerCommand(const QString &notificationName)
    {
        registerCommand(notificationName, commandFactory<Command>());
    }

    // Ignored when a mediator of the same name is registered already; the
    // newcomer is then dropped without its registration hook having run.
    void registerMediator(std::unique_ptr<Mediator> mediator);
    // An unknown or empty name does nothing. The mediator is handed to its view,
    // so the listeners it attached there live exactly as long as the view.
    void removeMediator(const QString &mediatorName);
    Mediator *retrieveMediator(const QString &mediatorName) const;
    bool hasMediator(const QString &mediatorName) const;

    void sendNotification(const QString &notificationName, const QVariant &body = {});

signals:
    // Emitted as each notification starts its delivery; tests watch it.
    void notificationSent(const QString &notificationName, const QVariant &body);

private:
    QHash<QString, CommandFactory> m_commands;
    QHash<QString, Mediator *> m_mediators;              // owned as QObject children
    QHash<QString, QList<QPointer<Mediator>>> m_observers;
};
