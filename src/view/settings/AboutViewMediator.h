#pragma once

#include "view/BaseMediator.h"

class AboutView;

// The About page's logic: its one button goes back to the settings list.
class AboutViewMediator : public BaseMediator
{
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("AboutViewMediator");

    explicit AboutViewMediator(AboutView *view);

    void init() override;

private:
    AboutView *m_about;
};
