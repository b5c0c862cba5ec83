#pragma once

#include <QString>
#include <QtGlobal>

// The big blind calculator's sums on what its digit fields hold. The fields
// take digits only, so everything is done in whole chips: halves are then
// exact and round up as they should. The fields hold twelve digits at most,
// which keeps every product formed here within 64 bits.
class ChipArithmetic
{
public:
    // The chips a field's text stands for; 0 for no number, a negative one or
    // one of more digits than a field holds.
    static qint64 chipsOf(const QString &text);
    // stack / size in tenths of a big blind, halves up; -1 when the big blind
    // is 0 under a stack of chips (no finite quotient).
    static qint64 bigBlindTenths(qint64 stack, qint64 size);
    // size x ante / 100 rounded to hundredths, then to a whole chip, halves up.
    // The ante comes in per cent with at most three decimals ("16.666").
    static qint64 anteChips(qint64 size, const QString &antePercent);
};
