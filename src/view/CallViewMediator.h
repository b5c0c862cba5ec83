#pragma once

#include "ChoiceRows.h"
#include "InputScreenMediator.h"

class CallView;

// The Call screen's logic: the Shove screen's choices for the shover, plus
// the caller's seat, which must come after the shover's (the big blind last).
class CallViewMediator : public InputScreenMediator
{
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("CallViewMediator");

    explicit CallViewMediator(CallView *view);

    void init() override;

    // The seats of `seatList` after `shover`, then `bigBlind`.
    static OptionTable callerSeats(const OptionTable &seatList, const QString &shover, const OptionRecord &bigBlind);
    // The seats of `callerList` before `caller`: those that may have called
    // the shove before him.
    static OptionTable otherCallerSeats(const OptionTable &callerList, const QString &caller);

protected:
    void storeDescription() override;
    void seatChosen() override;
    void seatTapped() override;

private:
    void buildCallerRows();
    void buildOtherCallerRows();

    CallView *m_call;
    ChoiceRows m_callers;
    ChoiceRows m_otherCallers;
};
