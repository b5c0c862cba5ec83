#pragma once

#include "types/OptionRecord.h"
#include "types/SeatRecord.h"

#include <QList>
#include <QPointF>
#include <QString>

// The seats of the training table: their names at each table size, the turn
// that puts the hero at the bottom, where each seat and its chip go, and the
// record each seat is drawn from.
class TableSeats
{
public:
    // Places are in the table picture's own frame, 1334 by 750.
    static constexpr double kFrameWidth = 1334;
    static constexpr double kFrameHeight = 750;

    struct Place
    {
        QPointF point;
        QString side;  // where the seat's chip lies: "T", "B", "L", "R", "LT", "LB"
    };

    // One question's table: kind "Shove" or "Call", the drawn row's seats.
    struct Question
    {
        int players = 2;
        QString kind;
        QString shovePosition;
        QString callPosition;
        double stack = 0;
        QString card1;
        QString card2;
    };

    // UTG down to BB; data and abbrlabel are the seat code.
    static const OptionTable &positionDataArray();
    // The seats of a table of `players` (2 to 10) in order of play.
    static OptionTable seatsInOrder(int players);
    // The places, indexed by seat number counted clockwise from the hero (0).
    static const QList<Place> &places(int players);
    // One record per seat, in seat number order from the hero.
    static QList<SeatRecord> layOut(const Question &question);
};
