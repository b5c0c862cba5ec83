/*
 * Drives a ToggleSwitch with real window mouse events and checks where its sliding strip stands,
 * which state it ends in and how many events it sends. The strip rests at minus the travel when
 * off and at 0 when on, and most checks compare its x with those two places. Two signals are kept
 * apart: `changed` reports the end of a user's press, `selectedChanged` a real change of state.
 * Further tests put the switch in a Flickable, set its state from code, disable it and vary the
 * texts that decide its width. Each test builds a fresh host.
 */
#include "ControlHost.h"
#include "LookPart.h"
#include "TestEnvironment.h"
#include "view/components/ToggleSwitch.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Whole-unit geometry: the switch is 100 wide with a 32 wide thumb, so the
// strip travels 68 and its midpoint is at -34.
const QByteArray kSwitch = R"(
import QtQuick
import Jamlet
Item {
    ToggleSwitch {
        objectName: "switch"
        x: 40; y: 100
        switchWidth: 100
        label: "Copy results"
    }
    Rectangle {
        objectName: "elsewhere"
        x: 40; y: 400; width: 200; height: 100
    }
}
)";
// The strip's x runs from -68 (off) to 0 (on).
constexpr double kTravel = 100 - 32;

QPoint scenePoint(QQuickItem *item, double x, double y)
{
    return item->mapToScene(QPointF(x, y)).toPoint();
}

// Aims at switchButton() and not at the control, whose area also holds the label, so that the
// press lands on the switch itself.
QPoint switchCentre(ToggleSwitch *control)
{
    QQuickItem *area = control->switchButton();
    return area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
}

// Records `selected` as each change event finds it.
struct ChangeRecorder
{
    // The lambda keeps a pointer to this recorder, so the recorder must stay where it was built
    // and outlive the last change. The control is the context object, so the connection ends with
    // it.
    explicit ChangeRecorder(ToggleSwitch *control)
    {
        QObject::connect(control, &ToggleSwitch::changed, control,
                         [this, control] { states << control->isSelected(); });
    }
    // One entry per event, so the list shows how often `changed` came as well as what the state
    // was each time.
    QList<bool> states;
};
}  // namespace

class TestToggleSwitch : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnvironment::failOnWarnings(); }

    // A press on the switch, pointer moves by the offsets (from the press
    // point), release at the last one.
    void aPressEndsInOneStateAndOneEvent_data()
    {
        QTest::addColumn<bool>("startOn");
        QTest::addColumn<QList<QPoint>>("moves");
        // Where the strip stands after the last move, before the release. Dragging adds the
        // horizontal offset to the resting place and holds the sum within -68 to 0.
        QTest::addColumn<double>("stripWhileHeld");
        QTest::addColumn<bool>("endOn");
        // Without a drag the release flips the state, whichever it was, and until then the strip
        // stays at rest.
        QTest::newRow("tap turns on") << false << QList<QPoint>{{0, 0}} << -kTravel << true;
        QTest::newRow("tap turns off") << true << QList<QPoint>{{0, 0}} << 0.0 << false;
        // The pointer is never more than 2 units from the press point, so this still counts as a
        // tap and flips the switch.
        QTest::newRow("a 2-unit wobble is a tap") << true << QList<QPoint>{{-1, 1}, {2, 0}} << 0.0 << false;
        // At 3 units the strip follows, from -68 to -65. That is left of the midpoint at -34, so
        // the release returns it to off, where a tap would have turned it on.
        QTest::newRow("3 units is a drag that springs back") << false << QList<QPoint>{{3, 0}} << -kTravel + 3
                                                             << false;
        // -68 + 40 = -28, which is right of -34, so it ends on. With 30 in the next row the strip
        // only reaches -38 and falls back.
        QTest::newRow("past the midpoint turns on") << false << QList<QPoint>{{20, 0}, {40, 0}} << -kTravel + 40
                                                    << true;
        QTest::newRow("short of the midpoint stays off") << false << QList<QPoint>{{30, 0}} << -kTravel + 30
                                                         << false;
        // From on the strip starts at 0: -40 is past the midpoint and turns off, -30 in the next
        // row is not and stays on.
        QTest::newRow("past the midpoint turns off") << true << QList<QPoint>{{-20, 0}, {-40, 0}} << -40.0 << false;
        QTest::newRow("short of the midpoint stays on") << true << QList<QPoint>{{-30, 0}} << -30.0 << true;
        // Both rows stop the strip at -34, one from 0 and one from -68, and both end off. On
        // therefore needs a place strictly right of the midpoint, whatever the start.
        QTest::newRow("exactly at the midpoint from on: off") << true << QList<QPoint>{{-34, 0}} << -34.0 << false;
        QTest::newRow("exactly at the midpoint from off: off") << false << QList<QPoint>{{34, 0}} << -34.0 << false;
        // -68 + 200 would be 132, but the strip is held at 0. In the next row -200 is held at -68
        // in the same way.
        QTest::newRow("beyond the right end") << false << QList<QPoint>{{60, 0}, {200, 0}} << 0.0 << true;
        QTest::newRow("beyond the left end") << true << QList<QPoint>{{-200, 0}} << -kTravel << false;
        // The pointer leaves the switch vertically as well, and the switch must keep following it
        // and take the release.
        QTest::newRow("off the switch, released elsewhere")
            << false << QList<QPoint>{{40, 100}, {120, 300}} << 0.0 << true;
        // Only the horizontal distance counts: back above the press point is a tap.
        QTest::newRow("released below the press point is a tap")
            << true << QList<QPoint>{{-60, 0}, {0, 330}} << 0.0 << false;
    }
    void aPressEndsInOneStateAndOneEvent()
    {
        QFETCH(bool, startOn);
        QFETCH(QList<QPoint>, moves);
        QFETCH(double, stripWhileHeld);
        QFETCH(bool, endOn);
        ControlHost host(kSwitch);
        QVERIFY(host.ready());
        auto *control = host.item<ToggleSwitch>("switch");
        // The start state is set before the recorder and the spy exist, so neither counts it.
        control->setSelected(startOn);
        QQuickItem *strip = lookPart(control, "contentGroup");
        // Waits for the slide to end; a press during the slide would find the strip away from its
        // resting place and upset the expected positions.
        QTRY_COMPARE(strip->x(), control->restingX(startOn));
        QCOMPARE(control->travel(), kTravel);
        ChangeRecorder recorder(control);
        QSignalSpy stateChanges(control, &ToggleSwitch::selectedChanged);

        QQuickWindow *window = host.window();
        const QPoint start = switchCentre(control);
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        QVERIFY(control->isPressed());
        // Offsets count from the press point and do not add up: {20, 0} followed by {40, 0} ends
        // 40 to the right, not 60.
        for (const QPoint &offset : moves)
            QTest::mouseMove(window, start + offset);
        QCOMPARE(strip->x(), stripWhileHeld);
        // Crossing the midpoint while held reports nothing; the state is settled by the release.
        QVERIFY(recorder.states.isEmpty());
        QTest::mouseRelease(window, Qt::LeftButton, {}, start + moves.last());

        // One `changed` per press, even when the drag springs back to the state it began in.
        QCOMPARE(recorder.states, QList<bool>{endOn});
        QCOMPARE(control->isSelected(), endOn);
        // `selectedChanged` is stricter: for the 3-unit drag from off to off it stays at 0 while
        // `changed` has come once.
        QCOMPARE(stateChanges.count(), endOn == startOn ? 0 : 1);
        QTRY_COMPARE(strip->x(), control->restingX(endOn));
        // Nothing else flips it afterwards, the toolkit's handling included.
        QTest::qWait(50);
        QCOMPARE(control->isSelected(), endOn);
        QCOMPARE(recorder.states.size(), 1);
    }

    // In a scrolling list a vertical drag scrolls; a sideways one stays with
    // the switch however the finger goes on.
    void inAFlickable_data()
    {
        QTest::addColumn<QList<QPoint>>("moves");
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<bool>("endOn");
        // Twelve moves straight up, from 10 to 120 units in steps of ten.
        QList<QPoint> up;
        for (int dy = 10; dy <= 120; dy += 10)
            up << QPoint(0, -dy);
        QTest::newRow("a vertical drag scrolls") << up << true << false;
        // Goes 40 to the right first, then climbs with x kept at 40, ending at (40, -120). The
        // switch must hold on to the drag during the climb, and 40 is past the 34 needed to turn
        // on.
        QList<QPoint> sidewaysThenUp{{10, 0}, {40, 0}};
        for (const QPoint &step : up)
            sidewaysThenUp << QPoint(40, step.y());
        QTest::newRow("a sideways drag stays") << sidewaysThenUp << false << true;
    }
    void inAFlickable()
    {
        QFETCH(QList<QPoint>, moves);
        QFETCH(bool, scrolls);
        QFETCH(bool, endOn);
        // The content is 2000 high so that there is something to scroll, and the switch sits at y
        // 300, which leaves room for the 120 units of upward drag.
        ControlHost host(R"(
import QtQuick
import Jamlet
Flickable {
    objectName: "list"
    contentWidth: width; contentHeight: 2000
    ToggleSwitch { objectName: "switch"; x: 40; y: 300; switchWidth: 100 }
}
)");
        QVERIFY(host.ready());
        auto *control = host.item<ToggleSwitch>("switch");
        QSignalSpy events(control, &ToggleSwitch::changed);
        QQuickWindow *window = host.window();
        const QPoint start = switchCentre(control);
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        // The delay of 10 ms before each move spreads the gesture over time, since a Flickable
        // works with the timing of moves as well as their distance.
        for (const QPoint &offset : moves)
            QTest::mouseMove(window, start + offset, 10);
        QTest::mouseRelease(window, Qt::LeftButton, {}, start + moves.last(), 10);

        QCOMPARE(host.root()->property("contentY").toDouble() > 0, scrolls);
        QCOMPARE(control->isSelected(), endOn);
        // Even when the list takes over the drag, the switch sends its one event, with the state
        // still off.
        QCOMPARE(events.count(), 1);
        QTRY_COMPARE(lookPart(control, "contentGroup")->x(), control->restingX(endOn));
    }

    void stateSetByCodeSlidesWithoutAnEvent()
    {
        ControlHost host(kSwitch);
        QVERIFY(host.ready());
        auto *control = host.item<ToggleSwitch>("switch");
        QSignalSpy events(control, &ToggleSwitch::changed);
        QQuickItem *strip = lookPart(control, "contentGroup");
        QCOMPARE(strip->x(), -kTravel);

        control->setSelected(true);
        // Read straight after the setter, before the event loop has run, so a strip that jumped
        // would show here.
        QCOMPARE(strip->x(), -kTravel);  // it slides rather than jumps
        QTRY_COMPARE(strip->x(), 0.0);
        control->setSelected(false);
        QTRY_COMPARE(strip->x(), -kTravel);
        // Two changes of state from code, and no `changed`: that signal is kept for the user's
        // presses.
        QCOMPARE(events.count(), 0);
    }

    void aStateSetBeforeSizingShowsAtOnce()
    {
        ControlHost host(R"(
import QtQuick
import Jamlet
Item { ToggleSwitch { objectName: "switch"; selected: true } }
)");
        QVERIFY(host.ready());
        auto *control = host.item<ToggleSwitch>("switch");
        // A plain comparison, without polling: a state given in the QML has to be in place from
        // the start, not reached by a slide.
        QCOMPARE(lookPart(control, "contentGroup")->x(), 0.0);
        QVERIFY(control->isSelected());
        // Sized: the corners make a pill of the strip.
        QCOMPARE(control->property("cornerRadius").toReal(), lookPart(control, "contentGroup")->height() / 2);
    }

    void theOutlineIsBlueWhileOn()
    {
        ControlHost host(kSwitch);
        QVERIFY(host.ready());
        auto *control = host.item<ToggleSwitch>("switch");
        auto *outline = control->findChild<QQuickItem *>("outline");
        QVERIFY(outline);
        // The border is a grouped property, an object of its own inside the outline item, so its
        // colour is read in two steps through the property system. Each call reads it afresh.
        const auto border = [outline] { return outline->property("border").value<QObject *>()->property("color"); };
        QVERIFY(border().value<QColor>() != QColor(0x0a2dfc));
        control->setSelected(true);
        QCOMPARE(border().value<QColor>(), QColor(0x0a2dfc));
        // The blue depends on `selected` alone, so disabling the switch must not take it away.
        control->setEnabled(false);
        QCOMPARE(border().value<QColor>(), QColor(0x0a2dfc));
    }

    void aDisabledSwitchIsDimmedAndIgnoresPresses()
    {
        ControlHost host(kSwitch);
        QVERIFY(host.ready());
        auto *control = host.item<ToggleSwitch>("switch");
        control->setEnabled(false);
        QCOMPARE(control->opacity(), 0.7);
        QSignalSpy events(control, &ToggleSwitch::changed);
        QQuickWindow *window = host.window();
        const QPoint start = switchCentre(control);
        // Tries a tap and then a drag. Had the drag been taken, 60 units would have moved the
        // strip from -68 to -8, past the midpoint.
        QTest::mouseClick(window, Qt::LeftButton, {}, start);
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        QTest::mouseMove(window, start + QPoint(60, 0));
        QCOMPARE(lookPart(control, "contentGroup")->x(), -kTravel);
        QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(60, 0));
        QVERIFY(!control->isSelected());
        QCOMPARE(events.count(), 0);
        // Enabling again must undo the dimming in full.
        control->setEnabled(true);
        QCOMPARE(control->opacity(), 1.0);
    }

    void halvesFitTheLongerText_data()
    {
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("off");
        QTest::addColumn<int>("switchWidth");
        // `switchWidth` acts as a minimum. At 160 the short texts fit and it stands; at 60 the
        // long text, on either side, pushes the width beyond it.
        QTest::newRow("short texts in a wide switch") << "Yes" << "No" << 160;
        QTest::newRow("a long on text widens it") << "Always, every time" << "No" << 60;
        QTest::newRow("a long off text widens it") << "On" << "Never, not once at all" << 60;
    }
    void halvesFitTheLongerText()
    {
        QFETCH(QString, on);
        QFETCH(QString, off);
        QFETCH(int, switchWidth);
        ControlHost host(kSwitch);
        QVERIFY(host.ready());
        auto *control = host.item<ToggleSwitch>("switch");
        control->setSelectedLabel(on);
        control->setDeselectedLabel(off);
        control->setSwitchWidth(switchWidth);
        QCOMPARE(lookPart(control, "selectedLabelField")->property("text").toString(), on);
        QCOMPARE(lookPart(control, "deselectedLabelField")->property("text").toString(), off);

        const double thumb = lookPart(control, "thumb")->width();
        QQuickItem *onHalf = lookPart(control, "selectedGroup");
        QQuickItem *offHalf = lookPart(control, "deselectedGroup");
        const double width = control->switchButton()->width();
        // Both halves have the same width whichever text is longer. In a switch 100 wide with a
        // thumb of 32 each half is 84 and they meet at x 84. With the strip at -68 that seam lies
        // 16 from the left edge, with the strip at 0 it lies 16 from the right.
        QCOMPARE(onHalf->width(), offHalf->width());
        QCOMPARE(onHalf->width(), width - thumb / 2);
        QCOMPARE(offHalf->x(), width - thumb / 2);
        QCOMPARE(lookPart(control, "maskRect")->width(), width);
        // Each text has its room beside the thumb.
        const double longer = std::max(lookPart(control, "selectedLabelField")->implicitWidth(),
                                       lookPart(control, "deselectedLabelField")->implicitWidth());
        // Half the thumb covers the inner end of each half, so the text has the half's width less
        // thumb / 2: in a switch 100 wide, 84 - 16 = 68.
        QVERIFY(onHalf->width() - thumb / 2 >= longer);
        // A widened switch is exactly as wide as the longer half needs, with no slack; otherwise
        // it keeps the width asked for.
        if (width > switchWidth)
            QCOMPARE(width, std::max(onHalf->implicitWidth(), offHalf->implicitWidth()) + thumb / 2);
        else
            QCOMPARE(width, double(switchWidth));

        // The strip travels the width less the thumb, and no further.
        QQuickWindow *window = host.window();
        // The pointer goes to the window's own edges, beyond both ends of the switch, so the strip
        // is stopped by its limits and not by a lack of movement.
        const QPoint start = switchCentre(control);
        const QPoint leftEdge(0, start.y());
        const QPoint rightEdge(window->width() - 1, start.y());
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        QTest::mouseMove(window, leftEdge);
        QTest::mouseMove(window, rightEdge);
        QCOMPARE(lookPart(control, "contentGroup")->x(), 0.0);
        QTest::mouseMove(window, leftEdge);
        // Worked out from the measured width, because kTravel holds only for a switch 100 wide. At
        // 160 with a thumb of 32 the limit is -128.
        QCOMPARE(lookPart(control, "contentGroup")->x(), -(width - thumb));
        QTest::mouseRelease(window, Qt::LeftButton, {}, leftEdge);
    }

    void aTextSetBeforeTheLookIsShownWhenItAttaches()
    {
        ControlHost host(R"(
import QtQuick
import Jamlet
Item { ToggleSwitch { objectName: "switch"; selectedLabel: "On"; deselectedLabel: "Off" } }
)");
        QVERIFY(host.ready());
        auto *control = host.item<ToggleSwitch>("switch");
        // Both texts were set in the QML, so they have to reach the look's parts without a later
        // setter call to push them there.
        QCOMPARE(lookPart(control, "selectedLabelField")->property("text").toString(), QString("On"));
        QCOMPARE(lookPart(control, "deselectedLabelField")->property("text").toString(), QString("Off"));
        // Selecting the switch must leave the text in its half as it was.
        control->setSelected(true);
        QCOMPARE(lookPart(control, "selectedLabelField")->property("text").toString(), QString("On"));
    }
};

QTEST_MAIN(TestToggleSwitch)
#include "tst_toggleswitch.moc"
