/*
 * Turns mouse events into pressed, pressedDown and clicked. A press that TapGuard calls an echo is
 * accepted but starts nothing; any other starts tracking, which lets moves update pressed and a
 * release inside the button click.
 */
#include "PushButton.h"

PushButton::PushButton(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // Built straight onto a window, it is past itemChange's reach.
    if (window())
        m_builtAfter = TapGuard::stamp(window());
}

void PushButton::markRebuilt()
{
    m_builtAfter = TapGuard::stamp(window());
}

void PushButton::setPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    emit pressedChanged();
}

void PushButton::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && value.window)
        m_builtAfter = TapGuard::stamp(value.window);
}

void PushButton::mousePressEvent(QMouseEvent *event)
{
    // Taken, so that it reaches nothing beneath either.
    event->accept();
    if (TapGuard::isEcho(m_builtAfter, event))
        return;
    m_tracking = true;
    setPressed(true);
    emit pressedDown();
}

void PushButton::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (m_tracking)
        setPressed(contains(event->position()));
}

void PushButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // The release of an echo press ends here, as that press never began tracking.
    if (!m_tracking)
        return;
    m_tracking = false;
    // pressed falls before clicked goes out, so a click handler finds the button already up.
    const bool inside = contains(event->position());
    setPressed(false);
    if (inside)
        emit clicked();
}

// Another item took the pointer over, as a Flickable does when it starts to scroll: the press ends
// without a click.
void PushButton::mouseUngrabEvent()
{
    m_tracking = false;
    setPressed(false);
}
