/*
 * Ties the single-choice logic to the table of slider steps. The base class fills the list and
 * handles taps, and reaches the settings store through the overrides here; unlike the default, the
 * chosen row's data is converted before it is cached.
 */
#include "BigBlindSliderSettingsViewMediator.h"

#include "events/ApplicationEvent.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "view/components/settings/BigBlindSliderSettingsView.h"

BigBlindSliderSettingsViewMediator::BigBlindSliderSettingsViewMediator(BigBlindSliderSettingsView *view)
    : SingleChoiceSettingsMediator(NAME, view,
                                   {ApplicationEvent::SHOW_SLIDER_SETTINGS, SettingsType::SLIDER_TYPE,
                                    SettingsType::SLIDER_INDEX})
{
}

const OptionTable &BigBlindSliderSettingsViewMediator::table() const
{
    return SettingsManager::getInstance().sliderSettings();
}

int BigBlindSliderSettingsViewMediator::storedIndex() const
{
    return SettingsManager::getInstance().sliderSelectedIndex();
}

void BigBlindSliderSettingsViewMediator::setStoredIndex(int index)
{
    SettingsManager::getInstance().setSliderSelectedIndex(index);
}

QVariant BigBlindSliderSettingsViewMediator::storedData(const OptionRecord &row) const
{
    // The step is cached as a number whatever type the table holds: a text "0.5" would be kept as
    // 0.5. Data that does not convert gives 0.
    return row.data.toDouble();
}
