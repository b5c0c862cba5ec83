/*
 * Registers the subclass's mediator with the application facade after the item's own completion
 * has run.
 */
#include "ScreenView.h"

#include "ApplicationFacade.h"
#include "view/BaseMediator.h"

ScreenView::ScreenView(QQuickItem *parent) : QQuickItem(parent) {}

void ScreenView::componentComplete()
{
    QQuickItem::componentComplete();
    ApplicationFacade::getInstance().registerMediator(createMediator());
}
