#pragma once

#include <QQuickItem>

// A part of a control's look that the control itself does not hold: the look
// names it by objectName, and a test reads the real item to see where the
// look placed it.
template <typename T = QQuickItem>
T *lookPart(const QQuickItem *control, const char *objectName)
{
    return control ? control->findChild<T *>(QLatin1String(objectName)) : nullptr;
}
