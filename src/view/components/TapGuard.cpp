/*
 * Records a window's latest mouse or touch release and judges whether a later press repeats it.
 * The filter sees the release before the window handles it, so a control built by that release
 * gets it from stamp() and later hands it to isEcho().
 */
#include "TapGuard.h"

#include <QGuiApplication>
#include <QLineF>
#include <QPointerEvent>
#include <QQuickWindow>
#include <QStyleHints>

TapGuard::TapGuard(QQuickWindow *window) : QObject(window)
{
    // Before the window delivers anything, so that what a tap builds already
    // knows that tap.
    window->installEventFilter(this);
}

TapGuard *TapGuard::of(QQuickWindow *window)
{
    if (!window)
        return nullptr;
    if (auto *guard = window->findChild<TapGuard *>(QString(), Qt::FindDirectChildrenOnly))
        return guard;
    return new TapGuard(window);
}

TapGuard::TapEnd TapGuard::stamp(QQuickWindow *window)
{
    const TapGuard *guard = of(window);
    return guard ? guard->lastTapEnd() : TapEnd{};
}

bool TapGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd) {
        // The cast holds because mouse and touch events both derive from QPointerEvent.
        const auto *ended = static_cast<const QPointerEvent *>(event);
        if (!ended->points().isEmpty())
            m_lastTapEnd = {true, ended->timestamp(), ended->points().constFirst().scenePosition()};
    }
    return QObject::eventFilter(watched, event);
}

bool TapGuard::isEcho(const TapEnd &builtAfter, const QPointerEvent *press)
{
    // Without a recorded tap or a point there is nothing to measure; an earlier press is turned
    // away because the unsigned subtraction below would wrap.
    if (!builtAfter.seen || !press || press->points().isEmpty() || press->timestamp() < builtAfter.timestamp)
        return false;
    const QStyleHints *hints = QGuiApplication::styleHints();
    // With an interval of 400 ms and a tap that ended at 1000, a press at 1399 may be an echo, one
    // at 1400 is not.
    if (press->timestamp() - builtAfter.timestamp >= quint64(hints->mouseDoubleClickInterval()))
        return false;
    const bool touch = press->pointingDevice() && press->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
    const qreal reach = touch ? hints->touchDoubleTapDistance() : hints->mouseDoubleClickDistance();
    return QLineF(builtAfter.scenePosition, press->points().constFirst().scenePosition()).length() <= reach;
}
