/*
 * Runs the switch as a small state machine around one number, the strip's position. A press stores
 * where strip and pointer were, moves turn the pointer's offset into a new position, and the
 * release settles the state and starts a slide to rest. Presses and slides wait until size() has
 * run with a completed component and a switchButton. The slide and the finger both write through
 * setPosition(), so a new press stops the slide first.
 */
#include "ToggleSwitch.h"

#include <QEasingCurve>

#include <algorithm>
#include <cmath>

ToggleSwitch::ToggleSwitch(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    connect(&m_moveEffect, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setPosition(value.toReal()); });
    m_moveEffect.setDuration(kSlideDuration);
    m_moveEffect.setEasingCurve(QEasingCurve::OutCubic);
    connect(this, &QQuickItem::enabledChanged, this, [this] {
        // A switch disabled in the middle of a press keeps the state it had.
        if (!isEnabled() && m_pressed) {
            // Cleared before the grab is given up: mouseUngrabEvent() then finds no press under
            // way and returns, so this path emits no changed.
            setPressed(false);
            setKeepMouseGrab(false);
            ungrabMouse();
            animate();
        }
    });
    // Built straight onto a window, it is past itemChange's reach.
    if (window())
        m_builtAfter = TapGuard::stamp(window());
}

void ToggleSwitch::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && value.window)
        m_builtAfter = TapGuard::stamp(value.window);
}

void ToggleSwitch::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    emit selectedChanged();
    // Before the first sizing there is nothing to slide; size() will put the strip straight at the
    // resting place of the new state.
    if (m_sized)
        animate();
}

void ToggleSwitch::setSelectedLabel(const QString &text)
{
    if (m_selectedLabel == text)
        return;
    m_selectedLabel = text;
    emit selectedLabelChanged();
}

void ToggleSwitch::setDeselectedLabel(const QString &text)
{
    if (m_deselectedLabel == text)
        return;
    m_deselectedLabel = text;
    emit deselectedLabelChanged();
}

void ToggleSwitch::setLabel(const QString &text)
{
    if (m_label == text)
        return;
    m_label = text;
    emit labelChanged();
}

void ToggleSwitch::setSwitchWidth(qreal width)
{
    if (m_switchWidth == width)
        return;
    m_switchWidth = width;
    emit switchWidthChanged();
    size();
}

void ToggleSwitch::setSwitchButton(QQuickItem *item)
{
    if (m_switchButton == item)
        return;
    m_switchButton = item;
    emit partsChanged();
    size();
}

void ToggleSwitch::setTravel(qreal travel)
{
    if (m_travel == travel)
        return;
    m_travel = travel;
    // Emits no signal of its own: travel is notified by sized, which size() holds back until the
    // component is complete and has its button.
    size();
}

void ToggleSwitch::componentComplete()
{
    QQuickItem::componentComplete();
    size();
}

void ToggleSwitch::size()
{
    // QML may set the properties in any order, so early calls do nothing and componentComplete()
    // makes the call that counts.
    if (!isComponentComplete() || !m_switchButton)
        return;
    // During a press the strip stays under the finger; the end of the gesture brings it to rest.
    if (!m_pressed) {
        m_moveEffect.stop();
        setPosition(m_selected ? 1 : 0);
    }
    m_sized = true;
    emit sized();
}

void ToggleSwitch::setPosition(qreal position)
{
    if (m_position == position)
        return;
    m_position = position;
    emit positionChanged();
}

void ToggleSwitch::animate()
{
    // Starts from wherever the strip is, so a slide reversed halfway does not jump. A strip let go
    // at 0.75 still takes the full duration to reach 1.
    m_moveEffect.stop();
    m_moveEffect.setStartValue(m_position);
    m_moveEffect.setEndValue(m_selected ? 1.0 : 0.0);
    m_moveEffect.start();
}

void ToggleSwitch::mousePressEvent(QMouseEvent *event)
{
    const QPointF point = event->position();
    // An ignored press goes on to the items beneath. The point is mapped first because contains()
    // expects the button's own coordinates.
    if (!m_sized || !m_switchButton->contains(mapToItem(m_switchButton, point))) {
        event->ignore();
        return;
    }
    event->accept();
    // An echo is accepted, so it reaches nothing beneath, but m_pressed stays false and the moves
    // and release that follow have no effect.
    if (TapGuard::isEcho(m_builtAfter, event))
        return;
    m_moveEffect.stop();
    // Taken after the slide has stopped, so a strip caught in mid-slide is dragged from where it
    // was caught.
    m_pressPosition = m_position;
    m_mouseDownX = point.x();
    setPressed(true);
}

void ToggleSwitch::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (m_pressed)
        moveStrip(event->position().x());
}

void ToggleSwitch::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (m_pressed)
        finishGesture(event->position().x());
}

void ToggleSwitch::mouseUngrabEvent()
{
    // Another item took the finger, a flickable scrolling under a vertical
    // drag above all: the press ends as it began.
    if (!m_pressed)
        return;
    setPressed(false);
    setKeepMouseGrab(false);
    animate();
    // The state is unchanged, but changed is still owed once per press.
    emit changed();
}

void ToggleSwitch::moveStrip(qreal pointerX)
{
    // Once the finger has moved sideways the drag is the switch's, even where
    // a flickable around it would take it over.
    if (std::abs(pointerX - m_mouseDownX) > kTapThreshold)
        setKeepMouseGrab(true);
    // With a travel of 40 and a press at position 0, a pointer 30 to the right gives 0.75, and one
    // 50 to the right is clamped to 1. A travel of zero skips the division and leaves the strip
    // alone.
    const qreal distance = travel();
    if (distance > 0)
        setPosition(std::clamp(m_pressPosition + (pointerX - m_mouseDownX) / distance, 0.0, 1.0));
}

void ToggleSwitch::finishGesture(qreal pointerX)
{
    // The release may come at a point that no move event reported, so the strip is brought up to
    // date before its side is read.
    moveStrip(pointerX);
    setPressed(false);
    setKeepMouseGrab(false);
    const qreal distance = std::abs(m_mouseDownX - pointerX);
    // From off with a travel of 40, moving 2 is a tap and turns it on, moving 20 stops at 0.5 and
    // stays off, and moving 21 turns it on.
    const bool on = distance > kTapThreshold ? m_position > 0.5 : !m_selected;
    if (on != m_selected) {
        // Written directly rather than through setSelected(), because the slide below must run
        // even when the state did not change.
        m_selected = on;
        emit selectedChanged();
    }
    animate();
    emit changed();
}

void ToggleSwitch::setPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    emit pressedChanged();
}

void ToggleSwitch::hoverEnterEvent(QHoverEvent *event)
{
    QQuickItem::hoverEnterEvent(event);
    if (m_hovered)
        return;
    m_hovered = true;
    emit hoveredChanged();
}

void ToggleSwitch::hoverLeaveEvent(QHoverEvent *event)
{
    QQuickItem::hoverLeaveEvent(event);
    if (!m_hovered)
        return;
    m_hovered = false;
    emit hoveredChanged();
}
