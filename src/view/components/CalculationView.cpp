/*
 * Stores the result screen's texts and creates its mediator. Each setter returns early when
 * nothing changes, so bindings are told only of real changes.
 */
#include "CalculationView.h"

#include "view/CalculationViewMediator.h"

void CalculationView::setInfo(const QString &text, bool rich)
{
    // Text and format count together: the same words switched from plain to rich are still a
    // change and have to be reported.
    if (m_info == text && m_infoRich == rich)
        return;
    m_info = text;
    m_infoRich = rich;
    emit infoChanged();
}

void CalculationView::setFailure(const QString &failure, const QString &advice)
{
    if (m_failure == failure && m_failureAdvice == advice)
        return;
    m_failure = failure;
    m_failureAdvice = advice;
    emit failureChanged();
}

void CalculationView::setFoldprompttext(const QString &text)
{
    if (m_foldprompttext == text)
        return;
    m_foldprompttext = text;
    emit foldprompttextChanged();
}

void CalculationView::setBlindprompttext(const QString &text)
{
    if (m_blindprompttext == text)
        return;
    m_blindprompttext = text;
    emit blindprompttextChanged();
}

std::unique_ptr<BaseMediator> CalculationView::createMediator()
{
    return std::make_unique<CalculationViewMediator>(this);
}
