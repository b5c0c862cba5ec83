/*
 * Checks BlueHSlider at two levels: bare objects for how values snap to the range, and a slider
 * loaded from QML into a ControlHost window for layout, mouse input and look. The helpers
 * recompute where the thumb should be from the value, and the same figures serve both as expected
 * positions and as points to press. The slider keeps a committed value and a pending one: a drag
 * changes only the pending value until release, while a press on the track commits at once. Parts
 * of the look are found by name through lookPart().
 */
#include "ControlHost.h"
#include "LookPart.h"
#include "Pointer.h"
#include "TestEnvironment.h"
#include "view/components/BlueHSlider.h"

#include <QSignalSpy>
#include <QtTest>
#include <QtQuickTest/quicktest.h>

#include <cmath>

namespace {
// On a 360 wide window the slider runs from 20 to 320; its thumb is 28 wide,
// so the thumb's left edge travels over 272 units.
const QByteArray kSlider = R"(
import QtQuick
import Jamlet
Item {
    BlueHSlider {
        objectName: "slider"
        x: 20; y: 200; width: 300
        minimum: 1; maximum: 35; stepSize: 1; value: 10
    }
}
)";
// Tied to the width in kSlider and to the thumb's width; change them together. With the range 1 to
// 35 there are 34 steps over 272 units, so one step is exactly 8 units.
constexpr double kThumbTravel = 300 - 28;

// Gives the thumb's left edge in the slider's own coordinates; callers add 14 for its centre.
// Value 10 in 1 to 35 gives 9 / 34 * 272 = 72. A range of zero would divide by zero, so the thumb
// is then expected at 0.
double thumbXFor(const BlueHSlider *slider, double value)
{
    const double range = slider->maximum() - slider->minimum();
    return range > 0 ? (value - slider->minimum()) / range * kThumbTravel : 0;
}

// Mouse events take whole window pixels, so the mapped point is rounded.
QPoint scenePoint(QQuickItem *item, double x, double y)
{
    return item->mapToScene(QPointF(x, y)).toPoint();
}

// Half the height down the track, so that a press at this y lands on the track itself and not on
// the label above.
double trackY(BlueHSlider *slider)
{
    return slider->track()->y() + slider->track()->height() / 2;
}
}  // namespace

class TestBlueHSlider : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnvironment::failOnWarnings(); }

    void valuesSnapToStepsFromTheMinimum_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("asked");
        QTest::addColumn<double>("expected");
        QTest::newRow("down to a step") << 1.0 << 35.0 << 1.0 << 7.4 << 7.0;
        QTest::newRow("half a step goes up") << 1.0 << 35.0 << 1.0 << 7.5 << 8.0;
        // The grid starts at 1.25, not at 0: (7.3 - 1.25) / 0.5 = 12.1, so 12 steps give 7.25.
        // Counting from zero would give 7.5.
        QTest::newRow("steps counted from the minimum") << 1.25 << 20.0 << 0.5 << 7.3 << 7.25;
        QTest::newRow("decimal step") << 0.0 << 1.0 << 0.1 << 0.72 << 0.7;
        // The last grid value is 10 and the maximum is 10.2. 10.1 lies midway and goes up to the
        // maximum, which plain rounding to steps could never reach.
        QTest::newRow("maximum off the grid is reachable") << 1.0 << 10.2 << 1.0 << 10.1 << 10.2;
        QTest::newRow("above the maximum") << 1.0 << 35.0 << 1.0 << 50.0 << 35.0;
        QTest::newRow("below the minimum") << 1.0 << 35.0 << 1.0 << -3.0 << 1.0;
        QTest::newRow("minimum equals maximum") << 5.0 << 5.0 << 1.0 << 9.0 << 5.0;
    }
    void valuesSnapToStepsFromTheMinimum()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, step);
        QFETCH(double, asked);
        QFETCH(double, expected);
        BlueHSlider slider;
        // The range and the step are set first, so that the value meets its final limits when it
        // is asked for.
        slider.setMinimum(minimum);
        slider.setMaximum(maximum);
        slider.setStepSize(step);
        slider.setValue(asked);
        // Exact: the value is the decimal the step spells, not a binary neighbour.
        QCOMPARE(slider.value(), expected);
        // Without a drag in progress, the pending value must equal the committed one.
        QCOMPARE(slider.pendingValue(), expected);
    }

    // QML does not promise the order in which properties are set, so a value may come before the
    // maximum that allows it. After setMinimum() the upper limit is still 10, and yet 25 must
    // return once the maximum is 30.
    void aValueSetBeforeItsRangeIsKept()
    {
        BlueHSlider slider;
        slider.setValue(25);  // beyond the default maximum of 10
        slider.setMinimum(1);
        slider.setMaximum(30);
        QCOMPARE(slider.value(), 25.0);
    }

    void partsFollowTheValue_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("value");
        QTest::newRow("at the minimum") << 1.0 << 35.0 << 1.0;
        QTest::newRow("in between") << 1.0 << 35.0 << 12.0;
        QTest::newRow("at the maximum") << 1.0 << 35.0 << 35.0;
        QTest::newRow("minimum equals maximum") << 7.0 << 7.0 << 7.0;
    }
    // For value 12 the thumb is at 11 * 8 = 88 and the strip is 88 + 14 = 102 wide. At the minimum
    // the strip still reaches 14, the centre of a thumb standing at 0.
    void partsFollowTheValue()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, value);
        ControlHost host(kSlider);
        QVERIFY(host.ready());
        auto *slider = host.item<BlueHSlider>("slider");
        slider->setMinimum(minimum);
        slider->setMaximum(maximum);
        slider->setValue(value);

        const double thumbX = thumbXFor(slider, value);
        QCOMPARE(slider->thumb()->x(), thumbX);
        // The strip reaches the thumb's centre, rounded half up.
        QCOMPARE(lookPart(slider, "trackHighLight")->width(), std::floor(thumbX + 14 + 0.5));
        QCOMPARE(lookPart(slider, "trackHighLight")->x(), slider->track()->x());

        QQuickItem *label = lookPart(slider, "dataLabel");
        QCOMPARE(slider->dataLabelText(), slider->formatDataTipText(value));
        QCOMPARE(label->property("text").toString(), slider->dataLabelText());
        QCOMPARE(label->width(), label->implicitWidth());
        // The label is centred over the thumb and floored to a whole unit. This holds only for a
        // short label: at the minimum the thumb's centre is 34 from the window's left edge, so a
        // text wider than 68 would have to be moved in.
        QCOMPARE(label->x(), std::floor(thumbX - (label->width() - 28) / 2));
        QCOMPARE(label->y(), 0.0);
    }

    void theLabelStaysOnTheScreen_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("margin");
        QTest::addColumn<bool>("leftEnd");  // else the right end
        // How far the slider's parent moves once the slider is built: the
        // slider itself hears nothing of it.
        QTest::addColumn<double>("shift");
        QTest::newRow("left end") << 1.0 << 0.0 << true << 0.0;
        QTest::newRow("right end") << 35.0 << 0.0 << false << 0.0;
        QTest::newRow("left end, within the screen's margin") << 1.0 << 12.0 << true << 0.0;
        QTest::newRow("right end, within the screen's margin") << 35.0 << 12.0 << false << 0.0;
        QTest::newRow("left end, the parent moved left") << 1.0 << 12.0 << true << -15.0;
        QTest::newRow("right end, the parent moved right") << 35.0 << 12.0 << false << 25.0;
    }
    void theLabelStaysOnTheScreen()
    {
        QFETCH(double, value);
        QFETCH(double, margin);
        QFETCH(bool, leftEnd);
        QFETCH(double, shift);
        ControlHost host(kSlider);
        QVERIFY(host.ready());
        auto *slider = host.item<BlueHSlider>("slider");
        // Moved after the slider is built, so a window position remembered from construction would
        // give a wrong label place.
        host.root()->setX(shift);
        slider->setFormatFunction([](double v) { return QString::number(v) + " big blinds, a long one"; });
        slider->setLabelMargin(margin);
        slider->setValue(value);
        // The label's place is read only after the polish pass has run.
        QVERIFY(QQuickTest::qWaitForPolish(slider));
        QQuickItem *label = lookPart(slider, "dataLabel");
        // Makes sure the case is a real one: centred at 34, a label over 100 wide would begin left
        // of the window.
        QVERIFY(label->width() > 100);
        const double left = label->mapToScene(QPointF(0, 0)).x();
        const double expected = leftEnd ? margin : std::floor(360 - margin - label->width());
        // One unit of play is allowed, because the label's own x is floored to a whole number.
        QVERIFY2(std::abs(left - expected) <= 1, qPrintable(QString::number(left)));
        QCOMPARE(label->x(), std::floor(label->x()));
    }

    void aDragMovesOnlyThePendingValueUntilLifted()
    {
        ControlHost host(kSlider);
        QVERIFY(host.ready());
        auto *slider = host.item<BlueHSlider>("slider");
        QSignalSpy committed(slider, &BlueHSlider::valueChanged);
        QSignalSpy pending(slider, &BlueHSlider::pendingValueChanged);
        QQuickWindow *window = host.window();
        const double y = trackY(slider);
        // Runs from the thumb's centre at 86 to 166. The ten moves below are thus 8 units each,
        // one step of the slider per move.
        const double from = thumbXFor(slider, 10) + 14;
        const double to = thumbXFor(slider, 20) + 14;

        QTest::mousePress(window, Qt::LeftButton, {}, scenePoint(slider, from, y));
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(window, scenePoint(slider, from + (to - from) * i / 10, y));
        QVERIFY(slider->isDragging());
        QCOMPARE(slider->pendingValue(), 20.0);
        QCOMPARE(slider->value(), 10.0);
        QCOMPARE(committed.count(), 0);
        // Asks only for several changes, not for one per move, so the test does not depend on how
        // many moves pass before the drag begins.
        QVERIFY(pending.count() > 1);
        // The label and the thumb follow the pending value.
        QCOMPARE(slider->dataLabelText(), slider->formatDataTipText(20));
        QCOMPARE(slider->thumb()->x(), thumbXFor(slider, 20));

        QTest::mouseRelease(window, Qt::LeftButton, {}, scenePoint(slider, to, y));
        QVERIFY(!slider->isDragging());
        QCOMPARE(slider->value(), 20.0);
        QCOMPARE(committed.count(), 1);
    }

    void aPressOnTheTrackOrItsHighlightMovesTheThumbThere_data()
    {
        QTest::addColumn<double>("target");
        QTest::newRow("track, right of the thumb") << 30.0;
        QTest::newRow("highlight, left of the thumb") << 3.0;
    }
    // Unlike a drag, a press beside the thumb commits at once, and the release must not report the
    // value a second time. Target 30 lies at 29 * 8 + 14 = 246; target 3 lies at 30, inside the
    // highlight, which is 86 wide at value 10.
    void aPressOnTheTrackOrItsHighlightMovesTheThumbThere()
    {
        QFETCH(double, target);
        ControlHost host(kSlider);
        QVERIFY(host.ready());
        auto *slider = host.item<BlueHSlider>("slider");
        QSignalSpy committed(slider, &BlueHSlider::valueChanged);
        const double x = thumbXFor(slider, target) + 14;
        if (target < slider->value())
            QVERIFY(x < lookPart(slider, "trackHighLight")->width());
        QTest::mousePress(host.window(), Qt::LeftButton, {}, scenePoint(slider, x, trackY(slider)));
        QCOMPARE(slider->value(), target);
        QCOMPARE(committed.count(), 1);
        QCOMPARE(slider->thumb()->x(), thumbXFor(slider, target));
        QTest::mouseRelease(host.window(), Qt::LeftButton, {}, scenePoint(slider, x, trackY(slider)));
        QCOMPARE(slider->value(), target);
        QCOMPARE(committed.count(), 1);
    }

    void labelText_data()
    {
        QTest::addColumn<bool>("withFunction");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // Expected texts are built with the same default locale, so the test holds where the
        // decimal sign is a comma.
        QTest::newRow("whole numbers") << false << 0 << QLocale().toString(12.0, 'f', 0);
        QTest::newRow("one decimal") << false << 1 << QLocale().toString(12.0, 'f', 1);
        // One decimal is set as well, to show that the function wins: the text is "12 BB", without
        // a decimal.
        QTest::newRow("the host's function") << true << 1 << "12 BB";
    }
    void labelText()
    {
        QFETCH(bool, withFunction);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        ControlHost host(kSlider);
        QVERIFY(host.ready());
        auto *slider = host.item<BlueHSlider>("slider");
        slider->setDecimals(decimals);
        if (withFunction)
            slider->setFormatFunction([](double v) { return QString::number(v) + " BB"; });
        slider->setValue(12);
        QCOMPARE(slider->formatDataTipText(12), text);
        QCOMPARE(lookPart(slider, "dataLabel")->property("text").toString(), text);
    }

    void highlightStylesReachTheLook()
    {
        ControlHost host(kSlider);
        QVERIFY(host.ready());
        auto *slider = host.item<BlueHSlider>("slider");
        QQuickItem *strip = lookPart(slider, "trackHighLight");
        QCOMPARE(strip->property("color").value<QColor>(), QColor(Qt::black));
        QVERIFY(strip->isVisible());
        slider->setAccentColor(0xf5c542);
        // The look may take the new style a little later, so the check is repeated until it holds
        // or times out.
        QTRY_COMPARE(strip->property("color").value<QColor>(), QColor("#f5c542"));
        slider->setShowTrackHighlight(false);
        QTRY_VERIFY(!strip->isVisible());
    }

    void aDisabledSliderIsDimmedAndStill()
    {
        ControlHost host(kSlider);
        QVERIFY(host.ready());
        auto *slider = host.item<BlueHSlider>("slider");
        slider->setEnabled(false);
        QCOMPARE(slider->opacity(), 0.5);
        // At x 250 an enabled slider would jump to about 30, far from 10, so an unchanged value
        // shows that the press was ignored.
        QTest::mouseClick(host.window(), Qt::LeftButton, {}, scenePoint(slider, 250, trackY(slider)));
        QCOMPARE(slider->value(), 10.0);
    }
};

QTEST_MAIN(TestBlueHSlider)
#include "tst_bluehslider.moc"
