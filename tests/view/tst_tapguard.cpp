/*
 * Double-taps a button that, on its first click, puts another control in its own place, and counts
 * which taps reach the new control. The second tap must be dropped when it comes soon after the
 * first and close to it, but must count when it comes later, lands elsewhere or hits a control
 * that was there before. A last test checks that a dropped press leaves nothing behind. The click
 * handler runs in the middle of the double tap, so the new control exists before the second press.
 */
#include "ControlHost.h"
#include "Pointer.h"
#include "TestEnvironment.h"
#include "view/components/TapArea.h"
#include "view/components/SkinFactory.h"
#include "view/components/ToggleButton.h"
#include "view/components/ToggleSwitch.h"
#include "view/ScreenUrls.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>

namespace {
// The button is 160 wide, so a second tap 60 to the side of its middle still lands on it.
const QByteArray kOneButton = R"(
import QtQuick
import Jamlet
Item {
    ToggleButton {
        objectName: "first"
        x: 20; y: 20; width: 160; height: 50
        label: "First"
    }
}
)";

// Read from the platform's style hints, so the row that waits one millisecond longer holds
// whatever interval is set there.
int doubleTapInterval()
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}
}  // namespace

// The second half of a double tap must not act on a control that the first
// half has just built under the finger; every other tap must still count.
class TestTapGuard : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnvironment::failOnWarnings(); }

    void secondHalfOfADoubleTap_data()
    {
        QTest::addColumn<QString>("builds");   // what the first tap builds in its own place
        QTest::addColumn<int>("gap");          // ms from the first tap's end to the second press
        QTest::addColumn<double>("offset");    // how far the second tap lands from the first
        QTest::addColumn<bool>("acts");        // whether the second tap reaches the control under it

        for (const char *builds : {"button", "tap area", "switch"}) {
            // Three controls with four cases each, as every kind of control has to drop the second
            // tap by itself.
            QTest::addRow("%s built by the tap, second half", builds) << builds << 120 << 0.0 << false;
            QTest::addRow("%s built by the tap, a finger's width off", builds) << builds << 120 << 3.0 << false;
            QTest::addRow("%s built by the tap, after the interval", builds)
                << builds << doubleTapInterval() + 1 << 0.0 << true;
            QTest::addRow("%s built by the tap, a quick tap elsewhere on it", builds)
                << builds << 120 << 60.0 << true;
        }
        // No control is built here, so both taps must click the first button, even at the same
        // short gap.
        QTest::newRow("a button that was there before takes both taps") << "nothing" << 120 << 0.0 << true;
    }
    void secondHalfOfADoubleTap()
    {
        QFETCH(QString, builds);
        QFETCH(int, gap);
        QFETCH(double, offset);
        QFETCH(bool, acts);

        ControlHost host(kOneButton);
        QVERIFY(host.ready());
        auto *first = host.item<ToggleButton>("first");
        QSignalSpy firstClicks(first, &ToggleButton::clicked);
        // Declared after the host and so destroyed before it, which cuts the connection while the
        // button still exists. The spy below goes earlier still.
        QObject context;
        std::unique_ptr<QSignalSpy> builtTaps;
        connect(first, &ToggleButton::clicked, &context, [&] {
            if (builds == "nothing")
                return;
            QQuickItem *built = nullptr;
            if (builds == "button") {
                ToggleButton *button = ToggleButton::create(host.root());
                builtTaps = std::make_unique<QSignalSpy>(button, &ToggleButton::clicked);
                built = button;
            } else if (builds == "switch") {
                auto *toggle =
                    qobject_cast<ToggleSwitch *>(SkinFactory::create(ScreenUrls::skin("ToggleSwitch"), host.root()));
                QVERIFY(toggle);
                // A switch has a width of its own; matching the button's lets the tap 60 to the
                // side hit it as well.
                toggle->setSwitchWidth(first->width());
                builtTaps = std::make_unique<QSignalSpy>(toggle, &ToggleSwitch::changed);
                built = toggle;
            } else {
                auto *area = new TapArea(host.root());
                builtTaps = std::make_unique<QSignalSpy>(area, &TapArea::tapped);
                built = area;
            }
            // The new control takes exactly the button's place, so the second tap falls on it.
            built->setPosition(first->position());
            built->setSize(first->size());
            // Hidden and not deleted, because the double tap under way and the later count still
            // use the button.
            first->setVisible(false);
        });

        Pointer::doubleTap(first, gap, {}, offset);
        if (builds == "nothing") {
            QCOMPARE(firstClicks.size(), acts ? 2 : 1);
            return;
        }
        // One click shows that the hidden button did not take the second tap itself, which would
        // make the count below meaningless.
        QCOMPARE(firstClicks.size(), 1);
        QVERIFY(builtTaps);
        QCOMPARE(builtTaps->size(), acts ? 1 : 0);
    }

    void anIgnoredPressDoesNotHoldTheNextTap()
    {
        ControlHost host(kOneButton);
        QVERIFY(host.ready());
        auto *first = host.item<ToggleButton>("first");
        ToggleButton *built = nullptr;
        QObject context;
        connect(first, &ToggleButton::clicked, &context, [&] {
            built = ToggleButton::create(host.root());
            built->setPosition(first->position());
            built->setSize(first->size());
            first->setVisible(false);
        });
        Pointer::doubleTap(first, 120);
        QVERIFY(built);
        // The spies are attached only after the double tap, so they count the separate tap alone.
        QSignalSpy clicks(built, &ToggleButton::clicked);
        QSignalSpy presses(built, &ToggleButton::pressedDown);
        // The dropped press must not leave the control held down, or the next tap could lose its
        // press or its click.
        QVERIFY(!built->isPressed());
        Pointer::click(built);
        QCOMPARE(presses.size(), 1);
        QCOMPARE(clicks.size(), 1);
    }
};

QTEST_MAIN(TestTapGuard)
#include "tst_tapguard.moc"
