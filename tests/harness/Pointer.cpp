#include "Pointer.h"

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

}  // namespace Pointer
