/*
 * Keeps the calculator's three display texts for the look to bind to. An equal text is dropped
 * before its signal, so bindings wake for a real change, and createMediator builds the mediator
 * around this view.
 */
#include "BBCalculatorView.h"

#include "view/BBCalculatorViewMediator.h"

void BBCalculatorView::setCurrentStackText(const QString &text)
{
    if (m_currentStackText == text)
        return;
    m_currentStackText = text;
    emit currentStackTextChanged();
}

void BBCalculatorView::setBigBlindSizeText(const QString &text)
{
    if (m_bigBlindSizeText == text)
        return;
    m_bigBlindSizeText = text;
    emit bigBlindSizeTextChanged();
}

void BBCalculatorView::setAnteCaption(const QString &caption)
{
    if (m_anteCaption == caption)
        return;
    m_anteCaption = caption;
    emit anteCaptionChanged();
}

std::unique_ptr<BaseMediator> BBCalculatorView::createMediator()
{
    return std::make_unique<BBCalculatorViewMediator>(this);
}
