#pragma once

#include "ScreenScenarios.h"

// The stack walk at short tables and from the small blind, and the Call
// screen bringing its caller rows into view. Each scenario checks the figure
// its picture is there to show.
class CalculatorWalkScenarios
{
public:
    static QList<ScreenScenario> all();
};
