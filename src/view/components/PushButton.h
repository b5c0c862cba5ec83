#pragma once

#include "TapGuard.h"

#include <QQuickItem>

// What every button of the app does with the pointer: `pressed` while a press
// that began on it is held over it, `pressedDown` when the finger goes down and
// `clicked` when it is lifted over the button. The second half of the double
// tap that built the button does nothing (TapGuard).
class PushButton : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
public:
    explicit PushButton(QQuickItem *parent = nullptr);

    bool isPressed() const { return m_pressed; }

    // What the button stands for has just changed under the finger (an answer
    // became Continue, a walk step moved the seat on): it counts as built by
    // the latest tap, whose second half then does nothing.
    void markRebuilt();

signals:
    void pressedDown();
    void clicked();
    void pressedChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void setPressed(bool pressed);

    bool m_pressed = false;
    bool m_tracking = false;  // a press that began on the button is under way
    TapGuard::TapEnd m_builtAfter;
};
