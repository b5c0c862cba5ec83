#pragma once

#include "ScreenScenarios.h"

// The pictures of the training settings screen.
class TrainingSettingsScenarios
{
public:
    static QList<ScreenScenario> all();
};
