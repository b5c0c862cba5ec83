/*
 * Treats the screen's three texts as one unit: they are compared and stored together, so a single
 * messageChanged follows a complete update.
 */
#include "SplashView.h"

#include "view/SplashViewMediator.h"

void SplashView::setMessage(const QString &message, const QString &advice, const QString &detail)
{
    if (m_message == message && m_advice == advice && m_detail == detail)
        return;
    m_message = message;
    m_advice = advice;
    m_detail = detail;
    emit messageChanged();
}

std::unique_ptr<BaseMediator> SplashView::createMediator()
{
    return std::make_unique<SplashViewMediator>(this);
}
