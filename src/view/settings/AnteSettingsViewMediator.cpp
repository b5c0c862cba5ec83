/*
 * Ties the single-choice logic to the ante table. The base class runs the screen and calls back
 * here for the table and the stored position; on a tap it updates the position through
 * setStoredIndex() and then caches the row's data and index under the two keys given to the
 * constructor.
 */
#include "AnteSettingsViewMediator.h"

#include "events/ApplicationEvent.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "view/components/settings/AnteSettingsView.h"

AnteSettingsViewMediator::AnteSettingsViewMediator(AnteSettingsView *view)
    : SingleChoiceSettingsMediator(NAME, view,
                                   {ApplicationEvent::SHOW_ANTE_SETTINGS, SettingsType::ANTE_TYPE,
                                    SettingsType::ANTE_INDEX})
{
}

const OptionTable &AnteSettingsViewMediator::table() const
{
    return SettingsManager::getInstance().anteSettings();
}

int AnteSettingsViewMediator::storedIndex() const
{
    return SettingsManager::getInstance().anteSelectedIndex();
}

void AnteSettingsViewMediator::setStoredIndex(int index)
{
    SettingsManager::getInstance().setAnteSelectedIndex(index);
}
