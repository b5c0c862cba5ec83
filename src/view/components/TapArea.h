#pragma once

#include <QQuickItem>

// A group that reports a tap anywhere on it and lets nothing through beneath.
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
};
