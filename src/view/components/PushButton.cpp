#include "PushButton.h"

PushButton::PushButton(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void PushButton::setPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    emit pressedChanged();
}

void PushButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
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
    if (!m_tracking)
        return;
    m_tracking = false;
    const bool inside = contains(event->position());
    setPressed(false);
    if (inside)
        emit clicked();
}

void PushButton::mouseUngrabEvent()
{
    m_tracking = false;
    setPressed(false);
}
