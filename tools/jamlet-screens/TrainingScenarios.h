#pragma once

#include "ScreenScenarios.h"

// The quiz's pictures, in landscape.
class TrainingScenarios
{
public:
    static QList<ScreenScenario> all();
};
