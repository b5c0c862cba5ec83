#include "CallView.h"

#include "view/CallViewMediator.h"

void CallView::setCaptions(const QString &ante, const QString &stack)
{
    if (m_anteCaption == ante && m_stackCaption == stack)
        return;
    m_anteCaption = ante;
    m_stackCaption = stack;
    emit captionsChanged();
}

std::unique_ptr<BaseMediator> CallView::createMediator()
{
    return std::make_unique<CallViewMediator>(this);
}
