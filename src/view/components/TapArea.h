#pragma once

#include "TapGuard.h"

#include <QQuickItem>

// A group that reports a tap anywhere on it and lets nothing through beneath.
// The second half of the double tap that built it does nothing (TapGuard).
class TapArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TapArea(QQuickItem *parent = nullptr);

signals:
    void tapped();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;
    void mouseUngrabEvent() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    TapGuard::TapEnd m_builtAfter;
    bool m_tracking = false;  // a press that counts is under way
};
