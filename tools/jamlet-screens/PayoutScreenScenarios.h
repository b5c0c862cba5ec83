#pragma once

#include "ScreenScenarios.h"

// The pictures of the payout scenarios: the Payouts row, a range read under
// one beside chip EV, the quiz under one, and About's payout tables. Some
// take another scenario's taps and add their own.
class PayoutScreenScenarios
{
public:
    static QList<ScreenScenario> addedTo(QList<ScreenScenario> scenarios);
};
