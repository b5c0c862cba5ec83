#include "PayoutRow.h"

#include "model/PayoutScenarios.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/SettingsManager.h"
#include "types/SettingsType.h"
#include "view/components/ToggleButton.h"

#include <QQuickItem>

PayoutRow::PayoutRow(std::function<void(ToggleButton *)> onTapped)
    : m_onTapped(std::move(onTapped)),
      // Reported on taps only: a screen that appears reports what the player
      // chose there, and the stored choice was reported when it was made.
      m_rows({}, [this](ToggleButton *button) {
          m_rows.choose(button);
          SettingsManager::getInstance().cacheSetting(SettingsType::PAYOUTS, button->record().data.toString());
          if (m_onTapped)
              m_onTapped(button);
      })
{
}

void PayoutRow::build(QQuickItem *section, QQuickItem *group)
{
    const DatabaseManager &database = DatabaseManager::getInstance();
    const bool offered = database.offeredModels().size() > 1;
    if (section)
        section->setVisible(offered);
    if (!offered) {
        m_rows.clear();
        return;
    }
    m_rows.build(group, PayoutScenarios::options(database.offeredModels()), 1,
                 PayoutScenarios::settingOf(database.payoutModel()));
}
