#include "ShoveView.h"

#include "view/ShoveViewMediator.h"

void ShoveView::setCaptions(const QString &ante, const QString &position)
{
    if (m_anteCaption == ante && m_positionCaption == position)
        return;
    m_anteCaption = ante;
    m_positionCaption = position;
    emit captionsChanged();
}

std::unique_ptr<BaseMediator> ShoveView::createMediator()
{
    return std::make_unique<ShoveViewMediator>(this);
}
