/*
 * Exercises the facade's routing of notifications to commands and mediators, and the lifetimes of
 * both. The receivers write to a shared journal, so a test compares one list to check who was
 * called and in what order, registration hooks included. Each test gets a new facade and an empty
 * journal from init(); tests that care only about delivery clear the journal again after
 * registering. The last tests use a real window and item to check when a view's mediator is
 * initialised.
 */
#include "framework/Facade.h"
#include "framework/MacroCommand.h"
#include "framework/Mediator.h"
#include "framework/Notification.h"
#include "view/BaseMediator.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {

// Every receiver appends "<who>:<notification>" here, so one list shows the
// order of delivery across commands and mediators.
QStringList journal;
// Not owning: points at the fixture's m_facade between init() and cleanup(), so that mediators can
// send and remove from inside a handler.
Facade *facade = nullptr;

class RecordingCommand : public SimpleCommand
{
public:
    void execute(const Notification &n) override { journal << "command:" + n.name(); }
};

class FirstStep : public SimpleCommand
{
public:
    void execute(const Notification &n) override { journal << "first:" + n.body().toString(); }
};
class SecondStep : public SimpleCommand
{
public:
    void execute(const Notification &n) override { journal << "second:" + n.body().toString(); }
};
class TwoSteps : public MacroCommand
{
    // The order of the addSubCommand calls is the order the steps run in, which the macro test
    // reads back from the journal.
    void initializeMacroCommand() override
    {
        addSubCommand<FirstStep>();
        addSubCommand<SecondStep>();
    }
};

// Waits for `go` before it finishes; the facade must keep it meanwhile.
class WaitingCommand : public SimpleCommand
{
public:
    // A QPointer turns null when its object is destroyed, so the test can watch the command's
    // lifetime without owning it.
    static inline QPointer<WaitingCommand> last;
    void execute(const Notification &) override
    {
        keepAlive();
        last = this;
    }
    void go() { finish(); }
};

class RecordingMediator : public Mediator
{
public:
    RecordingMediator(const QString &name, QStringList interests, QString sendOnReceive = {})
        : Mediator(name, nullptr), m_interests(std::move(interests)), m_sendOnReceive(std::move(sendOnReceive))
    {
    }
    QStringList listNotificationInterests() const override { return m_interests; }
    void handleNotification(const Notification &n) override
    {
        // Written before the nested send, so the outer entry comes ahead of whatever that send
        // causes.
        journal << mediatorName() + ":" + n.name();
        if (!m_sendOnReceive.isEmpty())
            facade->sendNotification(m_sendOnReceive);
    }
    void onRegister() override { journal << "registered:" + mediatorName(); }
    void onRemove() override { journal << "removed:" + mediatorName(); }

private:
    QStringList m_interests;
    QString m_sendOnReceive;
};

// Removes another mediator while a notification is being delivered.
class RemovingMediator : public RecordingMediator
{
public:
    RemovingMediator(const QString &name, QStringList interests, QString victim)
        : RecordingMediator(name, std::move(interests)), m_victim(std::move(victim))
    {
    }
    void handleNotification(const Notification &n) override
    {
        // Records first and removes afterwards, so the victim's removal hook is journalled after
        // this delivery, while the facade is still working through the receivers of the same
        // notification.
        RecordingMediator::handleNotification(n);
        facade->removeMediator(m_victim);
    }

private:
    QString m_victim;
};

class CountingViewMediator : public BaseMediator
{
public:
    using BaseMediator::BaseMediator;
    int inits = 0;
    void init() override { ++inits; }
};

}  // namespace

class TestFacade : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, and cleanup() after it, so
    // no registration carries over.
    void init()
    {
        journal.clear();
        m_facade = std::make_unique<Facade>();
        facade = m_facade.get();
    }
    void cleanup() { facade = nullptr; m_facade.reset(); }

    void commandRunsBeforeMediatorsInRegistrationOrder()
    {
        facade->registerMediator(std::make_unique<RecordingMediator>("B", QStringList{"N"}));
        facade->registerMediator(std::make_unique<RecordingMediator>("A", QStringList{"N", "OTHER"}));
        facade->registerCommand<RecordingCommand>("N");
        // Drops the "registered:" entries. B was registered before A, so the expected order cannot
        // be mistaken for an alphabetical one.
        journal.clear();
        facade->sendNotification("N");
        QCOMPARE(journal, (QStringList{"command:N", "B:N", "A:N"}));
    }

    void nestedNotificationsAreDeliveredDepthFirst()
    {
        facade->registerMediator(std::make_unique<RecordingMediator>("outer", QStringList{"OUTER"}, "INNER"));
        facade->registerMediator(std::make_unique<RecordingMediator>("inner", QStringList{"INNER"}));
        facade->registerMediator(std::make_unique<RecordingMediator>("late", QStringList{"OUTER"}));
        journal.clear();
        facade->sendNotification("OUTER");
        // The inner notification is delivered in full inside outer's handler, before late gets the
        // outer one; a queue would put inner:INNER last.
        QCOMPARE(journal, (QStringList{"outer:OUTER", "inner:INNER", "late:OUTER"}));
    }

    void duplicateNameKeepsTheFirstAndSkipsTheHook()
    {
        facade->registerMediator(std::make_unique<RecordingMediator>("M", QStringList{"N"}));
        auto second = std::make_unique<RecordingMediator>("M", QStringList{"N", "X"});
        QPointer<Mediator> secondPtr = second.get();
        facade->registerMediator(std::move(second));
        QVERIFY(!secondPtr);  // dropped, not leaked
        facade->sendNotification("X");
        facade->sendNotification("N");
        // The journal was not cleared, so it also shows that the second M's hook did not run. X
        // has no entry because the rejected mediator's interests were not subscribed, and N
        // arrives once.
        QCOMPARE(journal, (QStringList{"registered:M", "M:N"}));
    }

    void removingUnsubscribesAndRunsTheHook_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("registered") << "M" << QStringList{"registered:M", "removed:M"};
        // Removing a name that is not registered, or an empty one, is harmless: M stays subscribed
        // and still receives N.
        QTest::newRow("unknown") << "Nobody" << QStringList{"registered:M", "M:N"};
        QTest::newRow("empty") << "" << QStringList{"registered:M", "M:N"};
    }
    void removingUnsubscribesAndRunsTheHook()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        facade->registerMediator(std::make_unique<RecordingMediator>("M", QStringList{"N"}));
        facade->removeMediator(name);
        facade->sendNotification("N");
        QCOMPARE(journal, expected);
        QCOMPARE(facade->hasMediator("M"), name != "M");
    }

    void mediatorRemovedDuringDeliveryReceivesNothingMore()
    {
        facade->registerMediator(std::make_unique<RemovingMediator>("killer", QStringList{"N"}, "victim"));
        facade->registerMediator(std::make_unique<RecordingMediator>("victim", QStringList{"N"}));
        journal.clear();
        facade->sendNotification("N");
        // The victim was subscribed when the send began, yet there is no victim:N. Delivery has to
        // notice removals made while it is under way.
        QCOMPARE(journal, (QStringList{"killer:N", "removed:victim"}));
    }

    void macroRunsItsStepsInOrderWithTheSameBody()
    {
        facade->registerCommand<TwoSteps>("GO");
        facade->sendNotification("GO", QStringLiteral("body"));
        QCOMPARE(journal, (QStringList{"first:body", "second:body"}));
    }

    void unknownNotificationReachesNobody()
    {
        facade->registerMediator(std::make_unique<RecordingMediator>("M", QStringList{"N"}));
        // Without this the "registered:M" entry would make the final check fail.
        journal.clear();
        facade->sendNotification("NOBODY_LISTENS");
        QVERIFY(journal.isEmpty());
    }

    void waitingCommandLivesUntilItFinishes()
    {
        facade->registerCommand<WaitingCommand>("WAIT");
        facade->sendNotification("WAIT");
        QVERIFY(WaitingCommand::last);
        // Objects passed to deleteLater() are destroyed only when this event is handled. Flushing
        // it here shows that the command is really being kept, not just waiting for its deletion;
        // the second flush, after go(), lets the deletion happen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(WaitingCommand::last);
        WaitingCommand::last->go();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!WaitingCommand::last);
    }

    void viewMediatorInitRunsOnceWhenTheViewReachesTheWindow()
    {
        QQuickWindow window;
        QQuickItem view;
        auto mediator = std::make_unique<CountingViewMediator>("V", &view);
        // Ownership moves to the facade below, so a plain pointer is kept for reading the counter.
        CountingViewMediator *counting = mediator.get();
        facade->registerMediator(std::move(mediator));
        QCOMPARE(counting->inits, 0);
        view.setParentItem(window.contentItem());
        QCOMPARE(counting->inits, 1);
        // Leaving the window and coming back must not initialise the mediator a second time.
        view.setParentItem(nullptr);
        view.setParentItem(window.contentItem());
        QCOMPARE(counting->inits, 1);
        facade->removeMediator("V");  // handed to the view, which outlives the facade's registry
    }

    void viewMediatorOnTheWindowInitsAtRegistration()
    {
        QQuickWindow window;
        // The view is already in the window, so no later change of window would trigger init();
        // registration has to do it. Declared after the window, the view is also destroyed before
        // it.
        QQuickItem view(window.contentItem());
        auto mediator = std::make_unique<CountingViewMediator>("V", &view);
        CountingViewMediator *counting = mediator.get();
        facade->registerMediator(std::move(mediator));
        QCOMPARE(counting->inits, 1);
        // The view is a local that ends with this function, before cleanup() destroys the facade,
        // so the mediator is taken out of the registry while its view still exists.
        facade->removeMediator("V");
    }

private:
    std::unique_ptr<Facade> m_facade;
};

// QQuickWindow needs a GUI application object, which this macro creates and the APPLESS and
// GUILESS ones do not.
QTEST_MAIN(TestFacade)
#include "tst_facade.moc"
