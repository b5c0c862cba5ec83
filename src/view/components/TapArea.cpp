#include "TapArea.h"

TapArea::TapArea(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
}

void TapArea::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void TapArea::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    emit tapped();
}

void TapArea::touchEvent(QTouchEvent *event)
{
    event->accept();
    if (event->isEndEvent())
        emit tapped();
}
