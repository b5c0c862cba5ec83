#pragma once

#include <QString>

// One decision as the range database keys it: the table size, the ante and
// the stack as the database writes them ("12.5", "7.3"), and the seats.
// A shove names only `seat`; a call names the `shover` too.
struct DecisionSpot
{
    int players = 0;
    QString ante;
    QString blinds;
    QString seat;
    QString shover;

    bool isCall() const { return !shover.isEmpty(); }
    bool operator==(const DecisionSpot &) const = default;
};
