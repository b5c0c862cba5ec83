#include "CallViewMediator.h"

#include "events/ApplicationEvent.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/LocalizationModel.h"
#include "types/TipType.h"
#include "view/components/CallView.h"
#include "view/components/ToggleButton.h"

namespace {
int callerRowCount(qsizetype seats)
{
    if (seats == 9)
        return 3;
    return seats > 3 ? 2 : 1;
}
}  // namespace

CallViewMediator::CallViewMediator(CallView *view)
    : InputScreenMediator(NAME, view),
      m_call(view),
      m_callers([this](ToggleButton *button) {
          sendButtonAnalytics(QStringLiteral("Caller Position ") + button->label());
      })
{
}

void CallViewMediator::init()
{
    m_call->setStackCaption(LocalizationModel::getInstance().getLabel(QStringLiteral("LBL_CALL_BIG_BLINDS")));
    setUpInput();

    buildTableSizeRows();
    buildSeatRows();
    buildAnteRow();
    LocalDataManager::getInstance().reset();
    wireActions();
    offerTip(m_call->playertip(), m_call->playertipgroup(), TipType::PLAYER_TIP);
    offerTip(m_call->blindtip(), m_call->bigblindgroup(), TipType::CALL_BIG_BLIND_TIP);
    offerTip(m_call->antetip(), m_call->antetipgroup(), TipType::getAnteTip());
    offerTip(m_call->shovingpositiontip(), m_call->shovepositiontipgroup(), TipType::CALL_SHOVE_POSITION_TIP);
    offerTip(m_call->callingpositiontip(), m_call->callingpositiontipgroup(), TipType::CALL_CALLING_POSITION_TIP);
    sendPageAnalytics(ApplicationEvent::SHOW_CALCULATION);
}

OptionTable CallViewMediator::callerSeats(const OptionTable &seatList, const QString &shover,
                                          const OptionRecord &bigBlind)
{
    OptionTable callers;
    for (qsizetype i = seatList.size() - 1; i >= 0 && seatList[i].data.toString() != shover; --i)
        callers.prepend(seatList[i]);
    callers.append(bigBlind);
    return callers;
}

void CallViewMediator::seatChosen()
{
    buildCallerRows();
}

// The caller's rows follow the shover's and may lie below the fold.
void CallViewMediator::seatTapped()
{
    m_call->bringIntoView(m_call->callingpositiontipgroup());
}

void CallViewMediator::buildCallerRows()
{
    const LocalDataManager &state = LocalDataManager::getInstance();
    const OptionTable callers = callerSeats(state.playerPositions(), seats().currentRecord().data.toString(),
                                            state.callerPositionArray().last());
    m_callers.build(m_call->callerpositions(), callers, callerRowCount(callers.size()), state.callPosition(),
                    abbreviatedSeats());
    m_callers.selectFirstIfNone();
}

void CallViewMediator::storeDescription()
{
    LocalDataManager &state = LocalDataManager::getInstance();
    state.setTotalPlayers(tableSize().data.toInt());
    state.setAction(QStringLiteral("Call"));
    state.setBigblind(stackText());
    state.setAnteSize(ante().data.toString());
    state.setPlayerPosition(seats().currentRecord().data.toString());
    state.setCallPosition(m_callers.currentRecord().data.toString());
}
