#pragma once

#include "BaseMediator.h"

#include <QTimer>

class SplashView;

// Waits on the splash screen, then tells the app it is ready. When the range
// database cannot be opened it says so on the screen instead of waiting.
class SplashViewMediator : public BaseMediator
{
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("SplashViewMediator");

    explicit SplashViewMediator(SplashView *view);
    ~SplashViewMediator() override;

    void init() override;

private:
    void showDatabaseProblem(const QString &problem);

    SplashView *m_splash;
    QTimer m_timer;
    int m_openFailedSubscription = 0;
};
