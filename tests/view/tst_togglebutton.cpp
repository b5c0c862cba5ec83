/*
 * Runs a ToggleButton from a small QML scene through selection, pointer and enabled changes, and
 * checks the state and colours it reports. Each test function builds its own ControlHost, so no
 * button carries state into the next test or data row. State tests work through the setters and
 * Pointer presses; the tap test sends mouse events to the window and watches the signals with
 * spies. A window grab ties the reported fill to painted pixels, and the last tests cover the
 * record held in `data` and a button created from C++.
 */
#include "ControlHost.h"
#include "Pointer.h"
#include "TestEnvironment.h"
#include "types/OptionRecord.h"
#include "view/components/ToggleButton.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// The four colours differ, so a comparison tells up from down and fill from caption. With a corner
// radius of 0 the fill reaches into the corners, which the pixel test needs for its point at (6,
// 6).
const QByteArray kOneButton = R"(
import QtQuick
import Jamlet
Item {
    ToggleButton {
        objectName: "button"
        x: 20; y: 20; width: 120; height: 50
        label: "Nine"
        colorUp: 0x102030; colorDown: 0xffffff
        labelUp: 0xeeeeee; labelDown: 0x000000
        cornerRadius: 0
    }
}
)";

// Mouse events go to the window, so the item's own centre, (60, 25) for the 120 by 50 button, has
// to be mapped to the scene first.
QPoint centre(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}
}  // namespace

class TestToggleButton : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before each test function and again before each data row.
    void init() { TestEnvironment::failOnWarnings(); }

    void stateFollowsSelectionPointerAndEnabled_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("down");
        // `down` is true in one row only: enabled, not selected and held. Selection or disabling
        // each overrides the pointer.
        QTest::newRow("idle") << false << true << false << false;
        QTest::newRow("held") << false << true << true << true;
        QTest::newRow("disabled") << false << false << false << false;
        QTest::newRow("disabled, held") << false << false << true << false;
        QTest::newRow("selected") << true << true << false << false;
        QTest::newRow("selected, held") << true << true << true << false;
        QTest::newRow("selected, disabled") << true << false << false << false;
    }
    void stateFollowsSelectionPointerAndEnabled()
    {
        QFETCH(bool, selected);
        QFETCH(bool, enabled);
        QFETCH(bool, held);
        QFETCH(bool, down);
        ControlHost host(kOneButton);
        QVERIFY(host.ready());
        auto *button = host.item<ToggleButton>("button");
        QVERIFY(button);
        // Both properties are set before the press, so the press meets the button as the row
        // describes it.
        button->setEnabled(enabled);
        button->setSelected(selected);
        if (held)
            Pointer::press(button);
        QCOMPARE(button->isDown(), down);
        // Only a selected button takes the down colours; a disabled one looks idle.
        QCOMPARE(button->fillColor(), QColor(selected ? "#ffffff" : "#102030"));
        QCOMPARE(button->captionColor(), QColor(selected ? "#000000" : "#eeeeee"));
        if (held)
            Pointer::release(button);
    }

    void deselectingReturnsToThePointersState()
    {
        ControlHost host(kOneButton);
        QVERIFY(host.ready());
        auto *button = host.item<ToggleButton>("button");
        QSignalSpy looks(button, &ToggleButton::lookChanged);
        button->setSelected(true);
        // The press lands on a selected button, so isDown() stays false. Clearing the selection
        // during the same press lets the pointer's state through, without a new press.
        Pointer::press(button);
        QVERIFY(!button->isDown());
        button->setSelected(false);
        QVERIFY(button->isDown());
        QCOMPARE(button->fillColor(), QColor("#102030"));
        Pointer::release(button);
        QVERIFY(!button->isDown());
        // Four steps have run: select, press, deselect, release. The lower bound leaves open
        // whether the press, which left isDown() false, signals as well.
        QVERIFY(looks.count() >= 3);

        // The same return with no pointer on the button and the button disabled: it must land on
        // idle, not on down.
        button->setSelected(true);
        button->setEnabled(false);
        button->setSelected(false);
        QVERIFY(!button->isDown());
        QCOMPARE(button->fillColor(), QColor("#102030"));
    }

    void theLookPaintsTheStatesColours()
    {
        ControlHost host(kOneButton);
        QVERIFY(host.ready());
        auto *button = host.item<ToggleButton>("button");
        // Inside the fill, clear of the border and of the caption.
        const QPoint inside = button->mapToScene(QPointF(6, 6)).toPoint();
        // Each call grabs a new frame, so a polling comparison sees repaints. The image is in
        // device pixels, hence the scaling: at a ratio of 2 a point at (26, 26) is read from pixel
        // (52, 52).
        const auto pixelAt = [&] {
            const QImage picture = host.window()->grabWindow();
            return picture.pixelColor(inside * picture.devicePixelRatio());
        };
        QCOMPARE(pixelAt(), QColor("#102030"));
        button->setSelected(true);
        // Polls, because the new colour need not be in the first frame grabbed after the change.
        QTRY_COMPARE(pixelAt(), QColor("#ffffff"));
    }

    void pressAndTapAreReported_data()
    {
        QTest::addColumn<bool>("liftInside");
        QTest::addColumn<int>("clicks");
        QTest::newRow("lifted over the button") << true << 1;
        QTest::newRow("dragged off, then lifted") << false << 0;
    }
    void pressAndTapAreReported()
    {
        QFETCH(bool, liftInside);
        QFETCH(int, clicks);
        ControlHost host(kOneButton);
        QVERIFY(host.ready());
        auto *button = host.item<ToggleButton>("button");
        QSignalSpy pressed(button, &ToggleButton::pressedDown);
        QSignalSpy clicked(button, &ToggleButton::clicked);

        QTest::mousePress(host.window(), Qt::LeftButton, {}, centre(button));
        // pressedDown comes with the press itself; clicked has to wait for the release.
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(button->isPressed());

        // (300, 400) lies far outside the 120 by 50 button. The move comes before the release, so
        // the check below sees isPressed() drop while the mouse button is still down.
        const QPoint lift = liftInside ? centre(button) : QPoint(300, 400);
        QTest::mouseMove(host.window(), lift);
        QCOMPARE(button->isPressed(), liftInside);
        QTest::mouseRelease(host.window(), Qt::LeftButton, {}, lift);
        QCOMPARE(clicked.count(), clicks);
        QVERIFY(!button->isPressed());
        // Only the owner selects.
        QVERIFY(!button->isSelected());
    }

    void aDisabledButtonTakesNoTap()
    {
        ControlHost host(kOneButton);
        QVERIFY(host.ready());
        auto *button = host.item<ToggleButton>("button");
        button->setEnabled(false);
        QSignalSpy pressed(button, &ToggleButton::pressedDown);
        QSignalSpy clicked(button, &ToggleButton::clicked);
        Pointer::click(button);
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(clicked.count(), 0);
    }

    void recordIsTheOptionRecordInData()
    {
        ControlHost host(kOneButton);
        QVERIFY(host.ready());
        auto *button = host.item<ToggleButton>("button");
        // Without data, or with a variant of another type, record() gives a default OptionRecord.
        // The last step proves that the earlier record does not linger.
        QCOMPARE(button->record(), OptionRecord{});
        const OptionRecord seat{"Button", "BTN", "BTN"};
        button->setData(QVariant::fromValue(seat));
        QCOMPARE(button->record(), seat);
        button->setData(QString("not a record"));
        QCOMPARE(button->record(), OptionRecord{});
    }

    void createdFromCodeWithItsLook()
    {
        ControlHost host(kOneButton);
        QVERIFY(host.ready());
        ToggleButton *button = ToggleButton::create(host.root());
        QVERIFY(button);
        // create() sets both the visual parent and the QObject parent, so the button is drawn
        // under the host's root and deleted with it.
        QCOMPARE(button->parentItem(), host.root());
        QCOMPARE(button->parent(), host.root());
        button->setLabel("A long caption for a button");
        // Touch targets stay comfortable, and the look sizes itself to its caption.
        QCOMPARE(button->implicitHeight(), 50.0);
        QVERIFY(button->implicitWidth() >= 44);
        // 44 is a floor: "A" gives exactly 44, while the long caption must come out wider than
        // that.
        const qreal longWidth = button->implicitWidth();
        button->setLabel("A");
        QVERIFY(button->implicitWidth() < longWidth);
        QCOMPARE(button->implicitWidth(), 44.0);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included here for the Q_OBJECT
// code to be built.
QTEST_MAIN(TestToggleButton)
#include "tst_togglebutton.moc"
