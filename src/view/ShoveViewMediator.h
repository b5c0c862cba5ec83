#pragma once

#include "InputScreenMediator.h"

class ShoveView;

// The Shove screen's logic: builds every choice from the calculation state
// and the settings each time the screen appears, and stores the player's own
// situation for the shove range.
class ShoveViewMediator : public InputScreenMediator
{
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("ShoveViewMediator");

    explicit ShoveViewMediator(ShoveView *view);

    void init() override;

protected:
    void storeDescription() override;

private:
    ShoveView *m_shove;
};
