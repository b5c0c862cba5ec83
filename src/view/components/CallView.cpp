/*
 * Stores the call screen's two texts, reporting real changes by the one signal they share, and
 * creates the mediator that works with this view.
 */
#include "CallView.h"

#include "view/CallViewMediator.h"

void CallView::setStackCaption(const QString &caption)
{
    if (m_stackCaption == caption)
        return;
    m_stackCaption = caption;
    emit captionsChanged();
}

void CallView::setOtherCallerNote(const QString &note)
{
    if (m_otherCallerNote == note)
        return;
    m_otherCallerNote = note;
    emit captionsChanged();
}

std::unique_ptr<BaseMediator> CallView::createMediator()
{
    return std::make_unique<CallViewMediator>(this);
}
