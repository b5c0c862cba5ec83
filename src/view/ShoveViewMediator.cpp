/*
 * Sets up the shove input screen and writes the player's choices back to the shared calculation
 * state. The row builders, the seats and the stack text are inherited; init runs the builders in a
 * fixed order, and storeDescription reads the current selections out again.
 */
#include "ShoveViewMediator.h"

#include "events/ApplicationEvent.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/LocalizationModel.h"
#include "types/TipType.h"
#include "view/components/ShoveView.h"

ShoveViewMediator::ShoveViewMediator(ShoveView *view) : InputScreenMediator(NAME, view), m_shove(view) {}

void ShoveViewMediator::init()
{
    m_shove->setPositionCaption(LocalizationModel::getInstance().getLabel(QStringLiteral("LBL_SHOVE_POSITION")));
    setUpInput();

    buildTableSizeRows();
    buildAnteRow();
    buildPayoutRow();
    buildSeatRows();
    // The rows above are built from the calculation state, so it is reset only once they stand.
    LocalDataManager::getInstance().reset();
    wireActions();
    offerTip(m_shove->playertip(), m_shove->playertipgroup(), TipType::PLAYER_TIP);
    offerTip(m_shove->blindtip(), m_shove->bigblindgroup(), TipType::SHOVE_BIG_BLIND_TIP);
    offerTip(m_shove->antetip(), m_shove->antetipgroup(), TipType::getAnteTip());
    offerTip(m_shove->positiontip(), m_shove->positiontipgroup(), TipType::SHOVE_POSITION_TIP);
    sendPageAnalytics(ApplicationEvent::SHOW_SHOVE);
}

void ShoveViewMediator::storeDescription()
{
    LocalDataManager &state = LocalDataManager::getInstance();
    state.setAction(QStringLiteral("Shove"));
    state.setBigblind(stackText());
    state.setPlayerPosition(seats().currentRecord().data.toString());
    state.setAnteSize(ante().data.toString());
    state.setTotalPlayers(tableSize().data.toInt());
}
