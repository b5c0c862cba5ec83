/*
 * Sets the default touch area through the implicit size.
 */
#include "TipButton.h"

TipButton::TipButton(QQuickItem *parent) : PushButton(parent)
{
    setImplicitSize(kMinimumTouchSize, kMinimumTouchSize);
}
