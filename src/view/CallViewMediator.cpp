/*
 * Runs the choices for a call: the shover's seat, the caller's seat behind it and, if wanted,
 * another caller between the two. Each choice rebuilds the rows that depend on it: a selected
 * shover leads through seatChosen() to buildCallerRows(), and the caller selected there leads
 * through the handler of m_callers to buildOtherCallerRows(). The seats on offer are cut from
 * lists held in LocalDataManager, and storeDescription() writes the choices back there before the
 * next screen is asked for.
 */
#include "CallViewMediator.h"

#include "events/ApplicationEvent.h"
#include "model/managers/DatabaseManager.h"
#include "model/managers/LocalDataManager.h"
#include "model/managers/LocalizationModel.h"
#include "types/TipType.h"
#include "view/components/CallView.h"
#include "view/components/ToggleButton.h"

namespace {
int callerRowCount(qsizetype seats)
{
    // Nine seats make three rows of three, any other number above three makes two rows (7 gives 4
    // and 3), and up to three seats share one row.
    if (seats == 9)
        return 3;
    return seats > 3 ? 2 : 1;
}

// The other caller's first choice: nobody called before the caller.
OptionRecord nobody()
{
    return {QStringLiteral("None"), QString(), QStringLiteral("None")};
}
}  // namespace

CallViewMediator::CallViewMediator(CallView *view)
    : InputScreenMediator(NAME, view),
      m_call(view),
      m_callers(
          [this](ToggleButton *button) {
              // Runs for a preselected or defaulted caller as well as for a tapped one, so the
              // other caller's rows are filled without a tap.
              sendButtonAnalytics(QStringLiteral("Caller Position ") + button->label());
              buildOtherCallerRows();
          },
          // The optional row below follows the caller and may lie below the fold.
          [this](ToggleButton *button) {
              // The choice moves first, which rebuilds the other caller's rows, so the scrolling
              // below works on the new rows.
              m_callers.choose(button);
              m_call->bringIntoView(m_call->othercallergroup());
          }),
      // Reported on taps only: a screen that appears reports what the
      // player chose, and "None" is nobody's choice.
      m_otherCallers({}, [this](ToggleButton *button) {
          // The selection handler is empty, so choose() reports nothing itself and the report is
          // sent here.
          m_otherCallers.choose(button);
          sendButtonAnalytics(QStringLiteral("Other Caller Position ") + button->label());
      })
{
}

void CallViewMediator::init()
{
    m_call->setStackCaption(LocalizationModel::getInstance().getLabel(QStringLiteral("LBL_CALL_BIG_BLINDS")));
    setUpInput();

    // The table size comes first because buildSeatRows() reads it. Building the seats also selects
    // a shover, which fills both caller rows, so init() makes no call for those.
    buildTableSizeRows();
    buildSeatRows();
    buildAnteRow();
    buildPayoutRow();
    // Comes after the builders and setUpInput(), which read the stored stack, ante and seats to
    // preselect their choices.
    LocalDataManager::getInstance().reset();
    wireActions();
    offerTip(m_call->playertip(), m_call->playertipgroup(), TipType::PLAYER_TIP);
    offerTip(m_call->blindtip(), m_call->bigblindgroup(), TipType::CALL_BIG_BLIND_TIP);
    offerTip(m_call->antetip(), m_call->antetipgroup(), TipType::getAnteTip());
    offerTip(m_call->shovingpositiontip(), m_call->shovepositiontipgroup(), TipType::CALL_SHOVE_POSITION_TIP);
    offerTip(m_call->callingpositiontip(), m_call->callingpositiontipgroup(), TipType::CALL_CALLING_POSITION_TIP);
    offerTip(m_call->othercallertip(), m_call->othercallergroup(), TipType::CALL_OTHER_CALLER_TIP);
    sendPageAnalytics(ApplicationEvent::SHOW_CALCULATION);
}

OptionTable CallViewMediator::callerSeats(const OptionTable &seatList, const QString &shover,
                                          const OptionRecord &bigBlind)
{
    OptionTable callers;
    // Walks back from the last seat to the shover, prepending to keep table order. With seats A,
    // B, C, D and shover B it takes D, then C, and stops, giving C, D and the big blind. A shover
    // in the last seat leaves only the big blind; one not in the list leaves every seat in.
    for (qsizetype i = seatList.size() - 1; i >= 0 && seatList[i].data.toString() != shover; --i)
        callers.prepend(seatList[i]);
    callers.append(bigBlind);
    return callers;
}

OptionTable CallViewMediator::otherCallerSeats(const OptionTable &callerList, const QString &caller)
{
    OptionTable seats;
    for (const OptionRecord &record : callerList) {
        // With callers C, D and the big blind, caller D gives C, and caller C gives an empty list.
        // A caller who is not in the list gives the whole list.
        if (record.data.toString() == caller)
            break;
        seats.append(record);
    }
    return seats;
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
    // Reads the seat list that buildSeatRows() stores before it selects a shover. last() needs
    // callerPositionArray() to hold at least one record, the big blind's.
    const OptionTable callers = callerSeats(state.playerPositions(), seats().currentRecord().data.toString(),
                                            state.callerPositionArray().last());
    m_callers.build(m_call->callerpositions(), callers, callerRowCount(callers.size()), state.callPosition(),
                    abbreviatedSeats());
    // When the stored caller does not sit behind this shover, the first seat behind the shover is
    // taken.
    m_callers.selectFirstIfNone();
}

void CallViewMediator::buildOtherCallerRows()
{
    const LocalDataManager &state = LocalDataManager::getInstance();
    const OptionTable callers = callerSeats(state.playerPositions(), seats().currentRecord().data.toString(),
                                            state.callerPositionArray().last());
    // "None" heads the list in each case, so there is a choice even when no seat can be offered.
    OptionTable records{nobody()};
    QString note;
    if (!DatabaseManager::getInstance().hasOvercallRanges())
        note = QStringLiteral("This range database holds no overcall ranges, so the answer for a second caller "
                              "is unavailable.");
    else if (const OptionTable between = otherCallerSeats(callers, m_callers.currentRecord().data.toString());
             between.isEmpty())
        note = QStringLiteral("Nobody sits between the shover and the caller.");
    else
        records += between;
    m_otherCallers.build(m_call->othercallerpositions(), records, callerRowCount(records.size()),
                         state.otherCallerPosition(), abbreviatedSeats());
    // Falls back to "None" unless the stored other caller is among the seats on offer.
    if (!m_otherCallers.current() && !m_otherCallers.buttons().isEmpty())
        m_otherCallers.select(m_otherCallers.buttons().first());
    // Set at each rebuild, so that an empty note replaces a reason that no longer holds.
    m_call->setOtherCallerNote(note);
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
    // Written for "None" too, so that another caller stored earlier does not stay in the
    // description.
    state.setOtherCallerPosition(m_otherCallers.currentRecord().data.toString());
}
