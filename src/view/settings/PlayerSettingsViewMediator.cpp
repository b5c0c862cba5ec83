/*
 * Runs the screen on which several table sizes are chosen. Each tap goes from the list through
 * choose() to store(), which updates the settings, the cache and the calculator's short list;
 * leave() completes the choice when the screen goes. `m_chosen` mirrors the list, so leave() can
 * work without asking the view.
 */
#include "PlayerSettingsViewMediator.h"

#include "events/ApplicationEvent.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "view/components/ToggleButton.h"
#include "view/components/settings/PlayerSettingsView.h"
#include "view/components/settings/SettingsListView.h"

PlayerSettingsViewMediator::PlayerSettingsViewMediator(PlayerSettingsView *view)
    : BaseMediator(NAME, view), m_playerView(view)
{
}

PlayerSettingsViewMediator::~PlayerSettingsViewMediator()
{
    // The app is closing with this screen shown: the model outlives the
    // screens, so the choice can still be completed.
    if (SettingsManager::hasInstance() && LocalDataManager::hasInstance())
        leave();
}

void PlayerSettingsViewMediator::init()
{
    SettingsManager &settings = SettingsManager::getInstance();
    SettingsListView *list = m_playerView->list();
    if (list) {
        // The order matters: under single selection the stored indices would be cut to one, and
        // setItems() clears whatever was selected before it.
        list->setAllowMultipleSelection(true);
        list->setItems(settings.playerfull());
        list->setSelectedIndices(SettingsManager::indexList(settings.getCacheSetting(SettingsType::DEFAULT_PLAYERS)));
        connect(list, &SettingsListView::changed, this, &PlayerSettingsViewMediator::choose);
        // Read back from the list, which has dropped repeats and indices outside the table.
        m_chosen = list->selectedIndices();
    } else {
        m_chosen = settings.playerSelectedIndex();
    }
    if (ToggleButton *back = m_playerView->backbtn())
        connect(back, &ToggleButton::clicked, this, [this] {
            // The choice is completed before the notification, so whatever reacts to it finds the
            // full set stored. The later calls from onRemove() and the destructor then do nothing.
            leave();
            sendNotification(ApplicationEvent::BACK_TO_SETTINGS);
        });
    m_shown = true;
    sendPageAnalytics(ApplicationEvent::SHOW_PLAYER_SETTINGS);
}

void PlayerSettingsViewMediator::onRemove()
{
    leave();
}

void PlayerSettingsViewMediator::choose()
{
    SettingsListView *list = m_playerView->list();
    QList<int> indices = list->selectedIndices();
    // With {0, 1, 2, 3, 4} chosen, a tap on 7 gives six entries and 0 is dropped, leaving {1, 2,
    // 3, 4, 7}. Setting the selection from code does not emit `changed`, so this does not call
    // itself again.
    if (indices.size() > kSizes) {
        indices.removeFirst();
        list->setSelectedIndices(indices);
    }
    m_chosen = indices;
    store(indices);
}

void PlayerSettingsViewMediator::store(const QList<int> &indices)
{
    SettingsManager &settings = SettingsManager::getInstance();
    settings.setPlayerSelectedIndex(indices);
    settings.cacheSetting(SettingsType::DEFAULT_PLAYERS, QVariant::fromValue(indices));
    LocalDataManager::getInstance().updatePlayerArray();
}

void PlayerSettingsViewMediator::leave()
{
    // A screen that never showed its choice has nothing to complete.
    if (!m_shown || m_left)
        return;
    m_left = true;
    QList<int> indices = m_chosen;
    const int sizes = int(SettingsManager::getInstance().playerfull().size());
    // Fills up from the top of the table: {7, 2} becomes {7, 2, 0, 1, 3}. A table with fewer than
    // five sizes ends the loop early.
    for (int index = 0; index < sizes && indices.size() < kSizes; ++index)
        if (!indices.contains(index))
            indices.append(index);
    store(indices);
}
