#pragma once

#include "ScreenScenarios.h"

// The result screen's ranges as charts: each of these scenarios walks one of
// the scenarios it is given to its screen, then switches the ranges to the
// chart face (and taps on from there).
class ChartScreenScenarios
{
public:
    static QList<ScreenScenario> addedTo(QList<ScreenScenario> scenarios);
};
