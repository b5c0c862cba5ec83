/*
 * Checks a slider with two thumbs, whose low and high values have to stay at least 5 apart, from
 * two sides. A bare slider takes sequences of writes, since the order of low, high and bounds
 * decides the result. A slider hosted in a window is read for the places of its thumbs, highlight
 * and labels, and dragged with the pointer. In the hosted tests the high value is written before
 * the low one, because a low value is pushed down against the high value of that moment.
 */
#include "ControlHost.h"
#include "LookPart.h"
#include "Pointer.h"
#include "TestEnvironment.h"
#include "view/components/BlueHSliderMultipleThumb.h"

#include <QtTest>

#include <cmath>

namespace {
// On a 360 wide window the slider runs from 20 to 320; its thumbs are 28
// wide, so their left edges travel over 272 units.
const QByteArray kBand = R"(
import QtQuick
import Jamlet
Item {
    BlueHSliderMultipleThumb {
        objectName: "slider"
        x: 20; y: 200; width: 300
        minimum: 1; maximum: 25; stepSize: 0.1
    }
}
)";
constexpr double kThumbTravel = 300 - 28;

// Where a thumb's left edge belongs for a value, rounded to a whole unit. In a range of 1 to 25
// the value 5 gives 4 / 24 * 272 = 45.33, so 45. A range of zero or less has no scale to divide by
// and puts a thumb at 0.
double thumbXFor(const BlueHSlider *slider, double value)
{
    const double range = slider->maximum() - slider->minimum();
    return range > 0 ? std::round((value - slider->minimum()) / range * kThumbTravel) : 0;
}

// Writes in order: "start=5", "end=10", "min=1", "max=3".
void apply(BlueHSliderMultipleThumb &slider, const QStringList &writes)
{
    // Order is kept because the rows below depend on it: with a high of 10 in place a low of 5
    // stands, while on a fresh slider, whose high is 0, the same write ends at -5.
    for (const QString &write : writes) {
        const QString name = write.section('=', 0, 0);
        const double value = write.section('=', 1).toDouble();
        if (name == "start")
            slider.setStartValue(value);
        else if (name == "end")
            slider.setEndValue(value);
        else if (name == "min")
            slider.setMinimum(value);
        else if (name == "max")
            slider.setMaximum(value);
        else
            QFAIL(qPrintable("unknown write " + write));
    }
}
}  // namespace

class TestBlueHSliderMultipleThumb : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnvironment::failOnWarnings(); }

    void writesKeepTheGap_data()
    {
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("fresh, low first") << QStringList{"start=5"} << -5.0 << 0.0;
        QTest::newRow("fresh, low first, then high") << QStringList{"start=5", "end=10"} << -5.0 << 10.0;
        QTest::newRow("a preset: high first") << QStringList{"end=10", "start=5"} << 5.0 << 10.0;
        QTest::newRow("low too close to 20") << QStringList{"max=25", "end=20", "start=18"} << 15.0 << 20.0;
        QTest::newRow("low far enough from 20") << QStringList{"max=25", "end=20", "start=14"} << 14.0 << 20.0;
        QTest::newRow("high too close to 10") << QStringList{"max=25", "end=25", "start=10", "end=12"} << 10.0
                                              << 15.0;
        QTest::newRow("high exactly 5 above") << QStringList{"max=25", "end=25", "start=10", "end=15"} << 10.0
                                              << 15.0;
        QTest::newRow("a forced high is not held within the bounds") << QStringList{"max=3", "end=2"} << 0.0 << 5.0;
        QTest::newRow("a new minimum on a fresh slider gives a low below it")
            << QStringList{"min=2", "max=4"} << -5.0 << 0.0;
        QTest::newRow("a written low is held within the bounds first")
            << QStringList{"max=10", "end=30", "start=40"} << 10.0 << 30.0;
        // At first 2 and 8 are 6 apart and stand. The new minimum lifts the low value to 6, just 2
        // below the high, so the gap rule sets it to 8 - 5 = 3. That ends below the minimum: the
        // bounds are applied before the gap and not again after it.
        QTest::newRow("a new range takes the low value again")
            << QStringList{"max=25", "end=8", "start=2", "min=6"} << 3.0 << 8.0;
    }
    void writesKeepTheGap()
    {
        QFETCH(QStringList, writes);
        QFETCH(double, low);
        QFETCH(double, high);
        BlueHSliderMultipleThumb slider;
        apply(slider, writes);
        QCOMPARE(slider.startValue(), low);
        QCOMPARE(slider.endValue(), high);
    }

    void writingTheHighValueItHasDoesNothing()
    {
        BlueHSliderMultipleThumb slider;
        apply(slider, {"max=25", "end=25", "start=10", "end=12"});
        QSignalSpy changes(&slider, &BlueHSliderMultipleThumb::endValueChanged);
        slider.setEndValue(15);
        slider.setEndValue(15);
        QCOMPARE(slider.endValue(), 15.0);
        QCOMPARE(changes.count(), 0);
        // The rule itself runs again on a write of another value.
        slider.setEndValue(11);
        // 11 is 1 above the low value and is pushed back to 15, the value already held, so this
        // write adds no change signal; 19.5 brings the single one counted.
        QCOMPARE(slider.endValue(), 15.0);
        slider.setEndValue(19.5);
        QCOMPARE(slider.endValue(), 19.5);
        QCOMPARE(changes.count(), 1);
    }

    void partsFollowBothValues_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("the stored defaults") << 1.0 << 25.0 << 5.0 << 10.0;
        QTest::newRow("the whole range") << 1.0 << 25.0 << 1.0 << 25.0;
        // The range is 4 - 10 = -6, so both thumbs are expected at 0 and the highlight has no
        // width, though the values themselves still keep their gap of 5.
        QTest::newRow("maximum below minimum") << 10.0 << 4.0 << 10.0 << 15.0;
    }
    void partsFollowBothValues()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, low);
        QFETCH(double, high);
        ControlHost host(kBand);
        QVERIFY(host.ready());
        auto *slider = host.item<BlueHSliderMultipleThumb>("slider");
        slider->setMinimum(minimum);
        slider->setMaximum(maximum);
        slider->setEndValue(high);
        slider->setStartValue(low);
        QCOMPARE(slider->startValue(), low);
        QCOMPARE(slider->endValue(), high);

        const double x1 = thumbXFor(slider, low);
        const double x2 = thumbXFor(slider, high);
        QCOMPARE(slider->thumb()->x(), x1);
        QCOMPARE(slider->thumb2()->x(), x2);
        QCOMPARE(lookPart(slider, "trackHighLight")->x(), x1);
        QCOMPARE(lookPart(slider, "trackHighLight")->width(), x2 - x1);
        for (auto [label, value, thumbX] : {std::tuple{lookPart(slider, "dataLabel"), low, x1},
                                            std::tuple{lookPart(slider, "dataLabel2"), high, x2}}) {
            QVERIFY(label->isVisible());
            QCOMPARE(label->property("text").toString(), slider->formatDataTipText(value));
            // A label is centred over its 28 wide thumb, so it starts half the width difference to
            // the left: a 48 wide label over a thumb at 45 starts at 35. Near the left end it
            // stops at 0 rather than leave the slider.
            QCOMPARE(label->x(), std::floor(std::max(0.0, thumbX - (label->width() - 28) / 2)));
            QCOMPARE(label->y(), 0.0);
        }
    }

    // From low 5 and high 15, a drag from a thumb's centre to `toValue`'s
    // place on the track (a press and release in place presses the track).
    void dragsKeepTheGap_data()
    {
        QTest::addColumn<int>("thumb");  // 0: the track at `toValue`
        QTest::addColumn<double>("toValue");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("second thumb onto the first") << 2 << 1.0 << 5.0 << 10.0;
        QTest::newRow("first thumb onto the second") << 1 << 25.0 << 10.0 << 15.0;
        QTest::newRow("second thumb past the right end") << 2 << 27.0 << 5.0 << 25.0;
        QTest::newRow("first thumb past the left end") << 1 << -0.5 << 1.0 << 15.0;
        QTest::newRow("second thumb within the band") << 2 << 20.0 << 5.0 << 20.0;
        // A press on the track moves the first thumb even when it lands right of the second: 24 is
        // cut back to 15 - 5 = 10, and the high value stays.
        QTest::newRow("the track beyond the second thumb") << 0 << 24.0 << 10.0 << 15.0;
        QTest::newRow("the track left of the first thumb") << 0 << 2.0 << 2.0 << 15.0;
    }
    void dragsKeepTheGap()
    {
        QFETCH(int, thumb);
        QFETCH(double, toValue);
        QFETCH(double, low);
        QFETCH(double, high);
        ControlHost host(kBand);
        QVERIFY(host.ready());
        auto *slider = host.item<BlueHSliderMultipleThumb>("slider");
        slider->setEndValue(15);
        slider->setStartValue(5);
        QSignalSpy lows(slider, &BlueHSliderMultipleThumb::startValueChanged);

        QQuickItem *dragged = thumb == 1 ? slider->thumb() : slider->thumb2();
        const double y = dragged->y() + dragged->height() / 2;
        // The pointer aims at a thumb's centre, 14 right of its left edge. The place is neither
        // rounded nor held within the track: 20 gives 14 + 19 / 24 * 272 = 229.33, and 27 gives
        // 308.67, beyond the 300 wide slider, which tries the right end.
        const double toX = thumbXFor(slider, 1) + 14 + (toValue - 1) / 24 * kThumbTravel;
        const double fromX = thumb == 0 ? toX : dragged->x() + 14;
        Pointer::drag(slider, fromX, y, toX, y);

        // Half of the 0.1 step plus a little slack, since the pointer's place need not fall on a
        // step. The gap below is checked far more strictly, as snapping to a step must not eat
        // into the 5.
        QVERIFY(std::abs(slider->startValue() - low) < 0.051);
        QVERIFY(std::abs(slider->endValue() - high) < 0.051);
        QVERIFY2(std::abs(slider->endValue() - slider->startValue()) >= 5 - 1e-9,
                 qPrintable(QString("%1 to %2").arg(slider->startValue()).arg(slider->endValue())));
        // Dragging the second thumb leaves the first alone.
        if (thumb == 2)
            QCOMPARE(lows.count(), 0);
        QCOMPARE(slider->thumb2()->x(), thumbXFor(slider, slider->endValue()));
        QCOMPARE(slider->thumb()->x(), thumbXFor(slider, slider->startValue()));
        QVERIFY(!slider->isDragging2());
    }

    void aDraggedSecondThumbSnapsToTheStep()
    {
        ControlHost host(kBand);
        QVERIFY(host.ready());
        auto *slider = host.item<BlueHSliderMultipleThumb>("slider");
        slider->setEndValue(10);
        slider->setStartValue(5);
        QQuickItem *second = slider->thumb2();
        const double y = second->y() + second->height() / 2;
        QQuickWindow *window = host.window();
        QTest::mousePress(window, Qt::LeftButton, {}, slider->mapToScene({second->x() + 14, y}).toPoint());
        // dx merely counts nine moves. Each aims 7 units right of the thumb's present centre,
        // about 7 * 24 / 272 = 0.62 in value, so the thumb has to have followed the earlier moves
        // for the drag to get past 12.
        for (int dx = 1; dx <= 60; dx += 7) {
            QTest::mouseMove(window, slider->mapToScene({second->x() + 14 + 7, y}).toPoint());
            const double tenths = slider->endValue() * 10;
            QVERIFY2(std::abs(tenths - std::round(tenths)) < 1e-9, qPrintable(QString::number(slider->endValue())));
            QCOMPARE(lookPart(slider, "dataLabel2")->property("text").toString(), slider->formatDataTipText(slider->endValue()));
        }
        QVERIFY(slider->endValue() > 12);
        QTest::mouseRelease(window, Qt::LeftButton, {}, slider->mapToScene({second->x() + 14, y}).toPoint());
        QCOMPARE(slider->startValue(), 5.0);
    }
};

QTEST_MAIN(TestBlueHSliderMultipleThumb)
#include "tst_bluehslidermultiplethumb.moc"
