#pragma once

#include "OptionRecord.h"

#include <QMetaType>
#include <QString>

// What one seat of the training table shows (the data of a TrainingPods).
struct SeatRecord
{
    QString delear;  // the seat holding the dealer button: "SB" heads-up, else "BTN"
    double bb = 0;   // every seat's stack, in big blinds
    bool fold = false;
    OptionRecord type;  // which seat this is; its data is the seat code
    bool shove = false;   // call questions: this seat went all in
    bool player = false;  // the hero
    QString card1;
    QString card2;
    QString bbpos;  // the chip's side of the pod: "T", "B", "L", "R", "LT" or "LB"

    QString seat() const { return type.data.toString(); }

    bool operator==(const SeatRecord &) const = default;
};

Q_DECLARE_METATYPE(SeatRecord)
