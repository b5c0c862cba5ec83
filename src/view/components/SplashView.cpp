#include "SplashView.h"

#include "view/SplashViewMediator.h"

void SplashView::setMessage(const QString &message)
{
    if (m_message == message)
        return;
    m_message = message;
    emit messageChanged();
}

std::unique_ptr<BaseMediator> SplashView::createMediator()
{
    return std::make_unique<SplashViewMediator>(this);
}
