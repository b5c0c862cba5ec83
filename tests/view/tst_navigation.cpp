/*
 * Drives the application by sending it notifications and checks which screen ends up on display. A
 * harness started before every data row gives the tests a window, a root item and a navigator.
 * Each test sends show, back or training notifications, then compares three things that must
 * agree: the names held by LocalDataManager, the navigator's depth and the mediators registered
 * with the facade. Work that may finish after the send, such as deleting an item or turning the
 * window, is waited for with the QTRY macros. The rest must hold as soon as the send returns.
 */
#include "AppHarness.h"
#include "ApplicationFacade.h"
#include "Jamlet.h"
#include "TestEnvironment.h"
#include "events/ApplicationEvent.h"
#include "framework/Mediator.h"
#include "model/managers/LocalDataManager.h"
#include "platform/Orientation.h"
#include "view/QuickTipRecord.h"
#include "view/components/ScreenNavigator.h"

#include <QQuickWindow>
#include <QtTest>

using namespace ApplicationEvent;

namespace {

// A window that never reaches the orientation asked for.
class StuckOrientation : public Orientation
{
public:
    // The answer stays Default whatever was requested, so code that compares it with the
    // orientation it asked for finds no match.
    Kind current() const override { return Kind::Default; }
    void request(Kind) override
    {
        // The zero timer emits from the event loop, after request() has returned, as a turn of a
        // real window would. RotatedRight is the opposite of the RotatedLeft that training
        // normally ends in. With this as context the call is dropped if the object dies first.
        QTimer::singleShot(0, this, [this] { emit orientationChanged(Kind::RotatedRight); });
    }
};

// Counts the key events that reach the focused item.
class KeyProbe : public QQuickItem
{
public:
    // Presses and releases share one count, so a single key click adds 2 if nothing takes its
    // events on the way.
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent *) override { ++keys; }
    void keyReleaseEvent(QKeyEvent *) override { ++keys; }
};

// Without a body the notification carries an invalid QVariant, which is also what a plain exit
// from training sends.
void send(const QString &name, const QVariant &body = {})
{
    ApplicationFacade::getInstance().sendNotification(name, body);
}

}  // namespace

class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestEnvironment::failOnWarnings();
        m_app = std::make_unique<AppHarness>();
        QVERIFY(m_app->start());
    }
    // Qt Test runs init() and cleanup() around each data row, so no row inherits screens from the
    // one before.
    void cleanup() { m_app.reset(); }

    void recordFollowsPushesAndPops_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("previous");
        // The opening Shove screen sits at depth 2: one push makes 3, and the pop in the second
        // row returns to 2.
        QTest::addColumn<int>("depth");
        QTest::newRow("calculate") << QStringList{SHOW_CALCULATION} << "CalculationViewMediator"
                                   << "ShoveViewMediator" << 3;
        // After a pop the previous name is the screen just left, not the one beneath the current
        // screen.
        QTest::newRow("calculate, back") << QStringList{SHOW_CALCULATION, BACK_FROM_CALCULATOR_VIEW}
                                         << "ShoveViewMediator" << "CalculationViewMediator" << 2;
        QTest::newRow("call, calculator, return")
            << QStringList{SHOW_CALL, SHOW_BB_CALCULATOR_VIEW, BACK_FROM_BB_CALCULATOR_VIEW}
            << "CallViewMediator" << "BBCalcualtorViewMediator" << 3;
        // Depth runs 3, 4, 3: BACK_TO_SETTINGS pops the ante screen and uncovers the settings
        // already there.
        QTest::newRow("settings, ante, back")
            << QStringList{SHOW_SETTINGS, SHOW_ANTE_SETTINGS, BACK_TO_SETTINGS} << "SettingsViewMediator"
            << "AnteSettingsViewMediator" << 3;
        // The tip leaves both the record and the depth alone, so this row ends exactly like
        // "calculate, back".
        QTest::newRow("tip on the result, back")
            << QStringList{SHOW_CALCULATION, SHOW_QUICK_TIP, BACK_FROM_CALCULATOR_VIEW} << "ShoveViewMediator"
            << "CalculationViewMediator" << 2;
        // Depth runs 3, 4, 5: SHOW_SETTINGS adds a second settings screen, where BACK_TO_SETTINGS
        // would have popped to the first.
        QTest::newRow("settings from the ante screen pushes")
            << QStringList{SHOW_SETTINGS, SHOW_ANTE_SETTINGS, SHOW_SETTINGS} << "SettingsViewMediator"
            << "AnteSettingsViewMediator" << 5;
    }
    void recordFollowsPushesAndPops()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, current);
        QFETCH(QString, previous);
        QFETCH(int, depth);
        for (const QString &step : steps) {
            // The tip needs a record naming the item it belongs to, here whatever screen the
            // earlier steps have left on display. The other steps go without a body.
            if (step == SHOW_QUICK_TIP)
                send(step, QVariant::fromValue(QuickTipRecord{m_app->currentScreen(), "tip", true}));
            else
                send(step);
        }
        LocalDataManager &record = LocalDataManager::getInstance();
        QCOMPARE(record.currentMediator(), current);
        QCOMPARE(record.lastMediator(), previous);
        QCOMPARE(m_app->navigator()->depth(), depth);
        // Only the screen on display has a registered mediator.
        ApplicationFacade &facade = ApplicationFacade::getInstance();
        QVERIFY(facade.hasMediator(current));
        // A row whose two names were equal would ask for one mediator to be both present and
        // absent, hence the condition.
        if (previous != current)
            QVERIFY(!facade.hasMediator(previous));
    }

    void coveredScreenIsDiscardedAndRebuiltWithAFreshMediator()
    {
        ApplicationFacade &facade = ApplicationFacade::getInstance();
        // A QPointer becomes null when its object is destroyed, so the deletions below can be
        // observed without touching freed memory.
        QPointer<QQuickItem> shove = m_app->currentScreen();
        QPointer<Mediator> firstMediator = facade.retrieveMediator("ShoveViewMediator");
        QVERIFY(shove && firstMediator);

        send(SHOW_CALCULATION);
        // The covered screen may be deleted after send() has returned, so the event loop has to
        // run while these two wait.
        QTRY_VERIFY(!shove);
        QTRY_VERIFY(!firstMediator);

        send(BACK_FROM_CALCULATOR_VIEW);
        // Nothing is waited for here: the rebuilt Shove screen must be present and visible by the
        // time the back notification returns.
        QVERIFY(m_app->currentScreen());
        QVERIFY(m_app->currentScreen()->isVisible());
        QVERIFY(facade.retrieveMediator("ShoveViewMediator"));
        QVERIFY(!facade.hasMediator("CalculationViewMediator"));
    }

    void trainingTurnsTheWindowAndBack_data()
    {
        QTest::addColumn<QString>("afterwards");
        // An empty name stands for leaving without a destination. The training settings then
        // remain the current screen.
        QTest::newRow("plain exit") << QString();
        QTest::newRow("exit to the Shove screen") << SHOW_SHOVE;
    }
    void trainingTurnsTheWindowAndBack()
    {
        QFETCH(QString, afterwards);
        Jamlet *root = m_app->root();
        // No smaller than the phone's screen, where every screen fits.
        QCOMPARE(m_app->window()->minimumSize(), QSize(360, 640));
        // The order is that of a player's way in: the settings screen enters the record, the main
        // view is hidden, and then the turn is asked for.
        send(SHOW_TRAINING_SETTINGS);
        send(HIDE_MAIN_VIEW);
        send(PREPARE_TRAINING);
        QVERIFY(!root->mainview()->isVisible());
        ApplicationFacade &facade = ApplicationFacade::getInstance();
        // The window turns first, so the training mediator may be registered some time after
        // PREPARE_TRAINING has returned.
        QTRY_VERIFY(facade.hasMediator("TrainingViewMediator"));
        QCOMPARE(m_app->window()->size(), QSize(640, 360));
        QCOMPARE(root->orientation().current(), Orientation::Kind::RotatedLeft);
        // Training has a mediator but does not enter the record, which is why a plain exit still
        // finds the training settings there.
        QCOMPARE(LocalDataManager::getInstance().currentMediator(), "TrainingSettingsViewMediator");

        QPointer<QQuickItem> training =
            qobject_cast<QQuickItem *>(facade.retrieveMediator("TrainingViewMediator")->viewComponent());
        QVERIFY(training);
        QVERIFY(root->isAncestorOf(training));
        QVERIFY(training->isVisible());
        // Mapping into the root's coordinates catches a page that has the right size but is offset
        // or still lies in portrait.
        QCOMPARE(training->mapRectToItem(root, training->boundingRect()), QRectF(0, 0, 640, 360));

        send(HIDE_TRAINING_PAGE);
        // The body names the notification to go on with after training. An invalid QVariant means
        // there is none.
        send(DISPOSE_TRAINING, afterwards.isEmpty() ? QVariant() : QVariant(afterwards));
        // The mediator must be gone at once, while the item it served is allowed to be deleted
        // later.
        QVERIFY(!facade.hasMediator("TrainingViewMediator"));
        QTRY_VERIFY(!training);
        QTRY_VERIFY(root->mainview()->isVisible());
        QCOMPARE(m_app->window()->size(), QSize(360, 640));
        QCOMPARE(LocalDataManager::getInstance().currentMediator(),
                 afterwards.isEmpty() ? QStringLiteral("TrainingSettingsViewMediator")
                                      : QStringLiteral("ShoveViewMediator"));
    }

    void aTurnThatEndsElsewhereLeavesAScreenToSee()
    {
        Jamlet *root = m_app->root();
        // The root takes ownership of the stub, which has to be in place before PREPARE_TRAINING
        // requests the turn.
        root->setOrientation(std::make_unique<StuckOrientation>());
        send(SHOW_TRAINING_SETTINGS);
        send(HIDE_MAIN_VIEW);
        send(PREPARE_TRAINING);
        // HIDE_MAIN_VIEW has emptied the window, so without this recovery the player would face a
        // blank one. The stub's signal arrives from the event loop, hence the wait.
        QTRY_VERIFY(root->mainview()->isVisible());
        QVERIFY(!ApplicationFacade::getInstance().hasMediator("TrainingViewMediator"));
        QCOMPARE(LocalDataManager::getInstance().currentMediator(), "TrainingSettingsViewMediator");
    }

    void hardwareKeysAreConsumed_data()
    {
        // Every press is eaten; of the releases only the back key's.
        QTest::addColumn<int>("key");
        // A click is one press and one release. For a letter the press is eaten and the release
        // arrives, giving 1; for back and escape both are eaten, giving 0.
        QTest::addColumn<int>("eventsReachingTheScreen");
        QTest::newRow("back") << int(Qt::Key_Back) << 0;
        QTest::newRow("escape") << int(Qt::Key_Escape) << 0;
        QTest::newRow("letter") << int(Qt::Key_A) << 1;
    }
    void hardwareKeysAreConsumed()
    {
        QFETCH(int, key);
        QFETCH(int, eventsReachingTheScreen);
        send(SHOW_CALCULATION);
        KeyProbe probe;
        // The visual parent does not own the probe. It lives on the stack and leaves the scene
        // when the test function ends, before cleanup() destroys the harness.
        probe.setParentItem(m_app->root());
        probe.setFocus(true);
        // Without active focus no key could reach the probe, and the rows expecting 0 would pass
        // for the wrong reason.
        QVERIFY(probe.hasActiveFocus());
        QTest::keyClick(m_app->window(), Qt::Key(key));
        QCOMPARE(probe.keys, eventsReachingTheScreen);
        // The back key is eaten without navigating: the result stays on top, at the depth of 3
        // that its push produced.
        QCOMPARE(LocalDataManager::getInstance().currentMediator(), "CalculationViewMediator");
        QCOMPARE(m_app->navigator()->depth(), 3);
    }

private:
    std::unique_ptr<AppHarness> m_app;
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
