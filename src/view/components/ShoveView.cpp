/*
 * Keeps the position caption, announces it when its text differs from the stored one, and supplies
 * the mediator bound to this view.
 */
#include "ShoveView.h"

#include "view/ShoveViewMediator.h"

void ShoveView::setPositionCaption(const QString &caption)
{
    if (m_positionCaption == caption)
        return;
    m_positionCaption = caption;
    emit captionsChanged();
}

std::unique_ptr<BaseMediator> ShoveView::createMediator()
{
    return std::make_unique<ShoveViewMediator>(this);
}
