/*
 * Connects a choice list to the settings store: init() shows the stored position, and each change
 * of the selection runs choose(), which writes the new one. The subclass supplies the table and
 * the position through virtual methods, so they are first called in init(); during this class's
 * constructor the overrides would not be reachable yet.
 */
#include "SingleChoiceSettingsMediator.h"

#include "events/ApplicationEvent.h"
#include "model/managers/SettingsManager.h"
#include "view/components/ToggleButton.h"
#include "view/components/settings/SettingsChoiceView.h"
#include "view/components/settings/SettingsListView.h"

SingleChoiceSettingsMediator::SingleChoiceSettingsMediator(QString mediatorName, SettingsChoiceView *view,
                                                           Choice choice)
    : BaseMediator(std::move(mediatorName), view), m_choiceView(view), m_choice(std::move(choice))
{
}

void SingleChoiceSettingsMediator::init()
{
    if (SettingsListView *list = m_choiceView->list()) {
        list->setAllowMultipleSelection(false);
        list->setItems(table());
        // Comes after setItems(), which clears the selection. A negative or outside index leaves
        // no row selected.
        list->setSelectedIndex(storedIndex());
        connect(list, &SettingsListView::changed, this, &SingleChoiceSettingsMediator::choose);
    }
    if (ToggleButton *back = m_choiceView->backbtn())
        connect(back, &ToggleButton::clicked, this,
                [this] { sendNotification(ApplicationEvent::BACK_TO_SETTINGS); });
    sendPageAnalytics(m_choice.pageName);
}

void SingleChoiceSettingsMediator::choose()
{
    // The list is not checked for null, because only its own `changed` signal leads here.
    const int index = m_choiceView->list()->selectedIndex();
    if (index < 0 || index >= table().size())
        return;
    setStoredIndex(index);
    SettingsManager &settings = SettingsManager::getInstance();
    settings.cacheSetting(m_choice.typeKey, storedData(table()[index]));
    settings.cacheSetting(m_choice.indexKey, index);
}
