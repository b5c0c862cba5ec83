#pragma once

#include "Payouts.h"

#include <QString>

// One decision as the range database keys it: the table size, the ante and
// the stack as the database writes them ("12.5", "7.3"), and the seats.
// A shove names only `seat`; a call names the `shover` too; an overcall
// names as well the `caller` who called that shove before `seat`. `payouts`
// says whose rows: chip EV's or one payout scenario's.
struct DecisionSpot
{
    int players = 0;
    QString ante;
    QString blinds;
    QString seat;
    QString shover;
    QString caller;
    engine::PayoutModel payouts = engine::PayoutModel::Chip;

    bool isCall() const { return !shover.isEmpty(); }
    bool isOvercall() const { return !caller.isEmpty(); }
    bool operator==(const DecisionSpot &) const = default;
};
