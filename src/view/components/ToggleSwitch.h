#pragma once

#include "TapGuard.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QQuickItem>

// The app's on/off switch: a strip holding the on half, the thumb and the off
// half slides behind a window as wide as the switch, so that the thumb rests
// at the window's right end when on and at its left end when off.
//
// A press anywhere on `switchButton` starts the gesture. The strip follows the
// finger between its two resting places wherever the finger goes on the
// window; on release a movement of 2 units or less is a tap and flips the
// state, a longer one leaves the state on whichever side of the midpoint the
// strip is (exactly at the midpoint: off). The strip then slides to its
// resting place and `changed` is emitted, once per press, also when the state
// stayed as it was. A switch built by a tap ignores the second half of a
// double tap that lands on it. A press that another item takes over (a flickable
// scrolling under a vertical drag) ends with the state as it was. Setting
// `selected` from code slides the strip but emits no `changed`. A disabled
// switch takes no presses.
//
// The switch holds the strip's place as `position`: 0 at the off resting
// place, 1 at the on one, following the finger and the slide. The look lays
// out the parts (both halves as wide as the wider text needs, the switch at
// least `switchWidth` wide), binds the strip's x to `position` and gives the
// switch `travel`, the distance a finger moves the strip, and `switchButton`,
// the area that takes presses.
class ToggleSwitch : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedLabel READ selectedLabel WRITE setSelectedLabel NOTIFY selectedLabelChanged)
    Q_PROPERTY(QString deselectedLabel READ deselectedLabel WRITE setDeselectedLabel NOTIFY deselectedLabelChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    // The width asked for the switch itself (the caption comes after it); the
    // switch takes more when its texts need it.
    Q_PROPERTY(qreal switchWidth READ switchWidth WRITE setSwitchWidth NOTIFY switchWidthChanged)
    Q_PROPERTY(QQuickItem *switchButton READ switchButton WRITE setSwitchButton NOTIFY partsChanged)
    Q_PROPERTY(qreal labelPadding READ labelPadding CONSTANT)
    // The distance the strip slides between its two resting places; a new
    // one puts the strip at its resting place without a slide.
    Q_PROPERTY(qreal travel READ travel WRITE setTravel NOTIFY sized)
    // Where the strip is, from 0 (off, at rest) to 1 (on, at rest).
    Q_PROPERTY(qreal position READ position NOTIFY positionChanged)
    // Held by a press, and under a hovering pointer; with `selected` and
    // `enabled` what the look shows.
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool hovered READ isHovered NOTIFY hoveredChanged)
public:
    static constexpr qreal kTapThreshold = 2;
    static constexpr int kSlideDuration = 160;

    explicit ToggleSwitch(QQuickItem *parent = nullptr);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    QString selectedLabel() const { return m_selectedLabel; }
    void setSelectedLabel(const QString &text);
    QString deselectedLabel() const { return m_deselectedLabel; }
    void setDeselectedLabel(const QString &text);
    QString label() const { return m_label; }
    void setLabel(const QString &text);
    qreal switchWidth() const { return m_switchWidth; }
    void setSwitchWidth(qreal width);

    QQuickItem *switchButton() const { return m_switchButton; }
    void setSwitchButton(QQuickItem *item);

    qreal labelPadding() const { return 5; }
    qreal travel() const { return m_travel; }
    void setTravel(qreal travel);
    qreal position() const { return m_position; }
    bool isPressed() const { return m_pressed; }
    bool isHovered() const { return m_hovered; }

    // The strip's x at rest for the state.
    qreal restingX(bool selected) const { return selected ? 0 : -travel(); }

signals:
    // The end of a press on the switch; `selected` holds its final value.
    void changed();
    void selectedChanged();
    void selectedLabelChanged();
    void deselectedLabelChanged();
    void labelChanged();
    void switchWidthChanged();
    void partsChanged();
    void sized();
    void positionChanged();
    void pressedChanged();
    void hoveredChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    // Takes the look's new geometry; the strip goes to its resting place
    // without a slide.
    void size();
    void setPosition(qreal position);
    void animate();
    void moveStrip(qreal pointerX);
    void finishGesture(qreal pointerX);
    void setPressed(bool pressed);

    bool m_selected = false;
    QString m_selectedLabel = QStringLiteral("Yes");
    QString m_deselectedLabel = QStringLiteral("No");
    QString m_label;
    qreal m_travel = 0;
    bool m_sized = false;
    bool m_pressed = false;
    bool m_hovered = false;
    qreal m_switchWidth = 0;

    // Gesture bookkeeping, in the switch's own units.
    qreal m_position = 0;
    qreal m_pressPosition = 0;    // the strip's position at the press
    qreal m_mouseDownX = 0;       // the pointer's x at the press

    QPointer<QQuickItem> m_switchButton;
    QVariantAnimation m_moveEffect;
    TapGuard::TapEnd m_builtAfter;
};
