#pragma once

#include "BaseMediator.h"

#include <QTimer>

class SplashView;

// Waits on the splash screen, then tells the app it is ready. When the range
// database cannot be opened it says so on the screen instead of waiting, and
// offers to quit.
class SplashViewMediator : public BaseMediator
{
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("SplashViewMediator");

    explicit SplashViewMediator(SplashView *view);

    void init() override;

private:
    void showDatabaseProblem(const QString &problem);
    void quitTapped();

    SplashView *m_splash;
    QTimer m_timer;
};
