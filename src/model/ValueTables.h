#pragma once

#include "types/OptionRecord.h"

#include <QString>

// The fixed tables the input and settings screens build their buttons from:
// table sizes, seats, the antes in their three written forms, the ante forms
// themselves and the stack slider's steps. They are data, not state: built on
// first use and the same for the whole run, so the settings store and the
// calculation state both read them without going through each other.
class ValueTables
{
public:
    // 10 down to 2 players; `data` the number, `p` 10 - players.
    static const OptionTable &tableSizes();
    // tableSizes() and then the "..." row (data 0, p -1) that opens the full list.
    static const OptionTable &tableSizesAndMore();

    // The seats that can shove, UTG to SB; `data` and `abbrlabel` the seat code.
    static const OptionTable &shoveSeats();
    // The seats that can call a shove, UTG+1 to BB.
    static const OptionTable &callerSeats();

    // The antes in per cent of the big blind ("0" as the number 0, then "10",
    // "12.5", "16.666", "25"), labelled as per cent of the big blind, as
    // fractions of the big blind or as fractions of the small blind.
    static const OptionTable &antePercentages();
    static const OptionTable &anteFractionsOfBigBlind();
    static const OptionTable &anteFractionsOfSmallBlind();
    // The ante table labelled in the form an ANTE_TYPE value names; the big
    // blind fractions for any value that names no form.
    static const OptionTable &antesWrittenAs(const QString &anteType);

    // The choices of the ANTE_TYPE and SLIDER_TYPE settings.
    static const OptionTable &anteTypes();
    static const OptionTable &sliderIncrements();
};
