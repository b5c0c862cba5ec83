#include "Pointer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

namespace {
// Rows and columns place their children at the next polish: a tap before it
// would land where an item is about to leave.
void settle(QQuickItem *item)
{
    QQuickTest::qWaitForPolish(item->window());
}
QPoint centreOf(QQuickItem *item)
{
    settle(item);
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}
QPoint scenePoint(QQuickItem *item, double x, double y)
{
    settle(item);
    return item->mapToScene(QPointF(x, y)).toPoint();
}
// One press and release at `at`, by the events' clock.
void tapAt(QWindow *window, QPointF at)
{
    const QPointF global = window->mapToGlobal(at);
    qt_handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, ++QTest::lastMouseTimestamp);
    qt_handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, ++QTest::lastMouseTimestamp);
    QCoreApplication::processEvents();
}
}  // namespace

namespace Pointer {

void click(QQuickItem *item)
{
    QVERIFY2(item && item->window(), "the item must be on a window");
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centreOf(item));
}

void press(QQuickItem *item)
{
    QVERIFY2(item && item->window(), "the item must be on a window");
    QTest::mousePress(item->window(), Qt::LeftButton, Qt::NoModifier, centreOf(item));
}

void release(QQuickItem *item)
{
    QVERIFY2(item && item->window(), "the item must be on a window");
    QTest::mouseRelease(item->window(), Qt::LeftButton, Qt::NoModifier, centreOf(item));
}

void drag(QQuickItem *item, double fromX, double fromY, double toX, double toY)
{
    QVERIFY2(item && item->window(), "the item must be on a window");
    QQuickWindow *window = item->window();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, scenePoint(item, fromX, fromY));
    constexpr int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        QTest::mouseMove(window, scenePoint(item, fromX + (toX - fromX) * t, fromY + (toY - fromY) * t), 10);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, scenePoint(item, toX, toY));
}

void doubleTap(QQuickItem *item, int gapMs, const std::function<void()> &between, double offset)
{
    QVERIFY2(item && item->window(), "the item must be on a window");
    // The item may be gone after the first tap; the finger stays where it was.
    QPointer<QWindow> window = item->window();
    const QPointF at = centreOf(item);
    tapAt(window, at);
    if (between)
        between();
    QVERIFY2(window, "the window closed between the taps");
    QTest::lastMouseTimestamp += gapMs - 1;
    tapAt(window, at + QPointF(offset, 0));
    // Later taps are taps of their own.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

}  // namespace Pointer
