#pragma once

#include "Jamlet.h"
#include "QuickTipRecord.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

// Shows the quick-tip layer of the root over the window for a target: the
// root's layout places the highlight around the target and the help text
// below it, or above it when there is no room below. A tap anywhere on the
// layer dismisses it.
class QuickTipPresenter : public QObject
{
    Q_OBJECT
public:
    explicit QuickTipPresenter(Jamlet *root, QObject *parent = nullptr);

    void show(const QuickTipRecord &record);
    void dismiss();

private:
    QPointer<Jamlet> m_root;
    QMetaObject::Connection m_tap;
};
