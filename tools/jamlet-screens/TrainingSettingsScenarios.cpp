/*
 * Opens the Training tab for two pictures, one as it first appears and one with the table sizes
 * unfolded; both go through the same helper, which gives null when the tab or its screen cannot be
 * reached.
 */
#include "TrainingSettingsScenarios.h"

#include "ScreenDriver.h"
#include "view/components/TrainingSettingsView.h"

namespace {
TrainingSettingsView *trainingSettings(ScreenDriver &driver)
{
    if (!driver.tapTab(QStringLiteral("Training")))
        return nullptr;
    return driver.screen<TrainingSettingsView>(QStringLiteral("TrainingSettingsViewMediator"));
}
}  // namespace

QList<ScreenScenario> TrainingSettingsScenarios::all()
{
    return {
        {"training-settings", "the Training tab on a first run",
         [](ScreenDriver &d) { return trainingSettings(d) != nullptr; }},
        {"training-settings-full-list", "the Training tab with every table size after \"...\"",
         [](ScreenDriver &d) {
             TrainingSettingsView *view = trainingSettings(d);
             // The "..." button is found by its caption.
             return view && d.tapOption(view->players(), "...", "table size");
         }},
    };
}
