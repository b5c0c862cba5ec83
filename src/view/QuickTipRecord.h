#pragma once

#include <QMetaType>
#include <QPointer>
#include <QQuickItem>
#include <QString>

// The body of SHOW_QUICK_TIP. With `b` the highlight fits the target exactly;
// without it the highlight is a band across the window around the target.
struct QuickTipRecord
{
    QPointer<QQuickItem> target;
    QString tip;
    bool b = false;
};

Q_DECLARE_METATYPE(QuickTipRecord)
