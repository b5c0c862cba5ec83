#pragma once

#include "PushButton.h"

// The small round "?" beside a control that asks for its quick tip. Its touch
// area is at least 44 by 44 whatever the size of the drawn circle.
class TipButton : public PushButton
{
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr qreal kMinimumTouchSize = 44;

    explicit TipButton(QQuickItem *parent = nullptr);
};
