#pragma once

#include <QObject>
#include <QPointer>

class Notification;

// A command is created for one notification, run once and dropped. One that has
// to wait for an event (a window turning, say) calls keepAlive() during
// execute(); the facade then keeps it until it calls finish().
class SimpleCommand : public QObject
{
    Q_OBJECT
public:
    explicit SimpleCommand(QObject *parent = nullptr) : QObject(parent) {}
    ~SimpleCommand() override = default;

    virtual void execute(const Notification &notification) = 0;

    bool isKeptAlive() const { return m_keptAlive; }
    // The owner of this command, and of any sub-command, while it is kept alive.
    QObject *keeper() const { return m_keeper; }
    void setKeeper(QObject *keeper) { m_keeper = keeper; }

protected:
    void keepAlive() { m_keptAlive = true; }
    // Ends a kept-alive command once its event has been handled.
    void finish();

private:
    bool m_keptAlive = false;
    QPointer<QObject> m_keeper;
};
