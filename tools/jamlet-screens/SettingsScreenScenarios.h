#pragma once

#include "ScreenScenarios.h"

// The walks through the settings list, its sub-screens, the share sheet and
// the About page.
class SettingsScreenScenarios
{
public:
    static QList<ScreenScenario> all();
};
