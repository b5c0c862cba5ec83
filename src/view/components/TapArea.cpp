/*
 * Turns a press and its release, by mouse or touch, into one tapped signal. Entering a window
 * stamps the area with that window's latest tap end; a press starts tracking unless TapGuard calls
 * it an echo, and the release emits if tracking is still on.
 */
#include "TapArea.h"

TapArea::TapArea(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    // Built straight onto a window, it is past itemChange's reach.
    if (window())
        m_builtAfter = TapGuard::stamp(window());
}

void TapArea::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && value.window)
        m_builtAfter = TapGuard::stamp(value.window);
}

void TapArea::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    m_tracking = !TapGuard::isEcho(m_builtAfter, event);
}

void TapArea::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Cleared before the signal goes out, so one press cannot report two taps.
    if (std::exchange(m_tracking, false))
        emit tapped();
}

void TapArea::touchEvent(QTouchEvent *event)
{
    event->accept();
    if (event->isBeginEvent())
        m_tracking = !TapGuard::isEcho(m_builtAfter, event);
    if (event->isEndEvent() && std::exchange(m_tracking, false))
        emit tapped();
}

void TapArea::mouseUngrabEvent()
{
    m_tracking = false;
}
