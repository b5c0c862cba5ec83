/*
 * Turns one training question into the records the table is drawn from. layOut takes seat names
 * from seatsInOrder and spots from places, then walks the names from the hero's seat on, wrapping
 * at the end, so names and spots are paired by their distance from the hero. Both lookups clamp
 * the player count to 2 to 10, which keeps names and spots equal in number. The tables behind them
 * are built once and shared by later calls.
 */
#include "TableSeats.h"

#include <QHash>

#include <algorithm>

namespace {

const QString kShove = QStringLiteral("Shove");
const QString kBigBlind = QStringLiteral("BB");

using Places = QList<TableSeats::Place>;

Places placesOf(std::initializer_list<std::tuple<double, double, const char *>> table)
{
    Places places;
    for (const auto &[x, y, side] : table)
        places.append({QPointF(x, y), QString::fromLatin1(side)});
    return places;
}

}  // namespace

const OptionTable &TableSeats::positionDataArray()
{
    // Built on the first call and kept, so the returned reference stays valid. seatsInOrder cuts
    // this list by position, so a change of order here changes which seats a table size gets.
    static const OptionTable seats = [] {
        const std::pair<const char *, const char *> names[] = {
            {"Under The Gun", "UTG"}, {"Under The Gun +1", "UTG+1"}, {"Under The Gun +2", "UTG+2"},
            {"Under The Gun +3", "UTG+3"}, {"Lojack", "LJ"}, {"Hijack", "HJ"}, {"Cutoff", "CO"},
            {"Button", "BTN"}, {"Small Blind", "SB"}, {"Big Blind", "BB"},
        };
        OptionTable table;
        for (const auto &[label, code] : names)
            table.append({QString::fromLatin1(label), QString::fromLatin1(code), QString::fromLatin1(code)});
        return table;
    }();
    return seats;
}

OptionTable TableSeats::seatsInOrder(int players)
{
    const OptionTable &all = positionDataArray();
    const int n = std::clamp(players, 2, int(all.size()));
    // Up to six seats come from the end of the list and the rest from its front, so the middle
    // names drop out first. Eight players give UTG and UTG+1, then LJ to BB; three give just BTN,
    // SB and BB.
    const int last = std::min(n, 6);
    return all.mid(0, n - last) + all.mid(all.size() - last);
}

const QList<TableSeats::Place> &TableSeats::places(int players)
{
    static const QHash<int, Places> tables{
        {2, placesOf({{675, 650, "LT"}, {930, 110, "B"}})},
        {3, placesOf({{675, 650, "LT"}, {390, 110, "B"}, {930, 110, "B"}})},
        {4, placesOf({{675, 650, "LT"}, {390, 110, "B"}, {930, 110, "B"}, {930, 650, "T"}})},
        {5, placesOf({{916, 650, "LT"}, {390, 650, "T"}, {125, 368, "R"}, {390, 110, "B"}, {1227, 368, "L"}})},
        {6, placesOf({{916, 650, "LT"}, {390, 650, "T"}, {125, 368, "R"}, {390, 110, "B"}, {930, 110, "B"},
                      {1227, 368, "L"}})},
        {7, placesOf({{675, 650, "LT"}, {390, 650, "T"}, {125, 368, "R"}, {390, 110, "B"}, {930, 110, "B"},
                      {1227, 368, "L"}, {930, 650, "T"}})},
        {8, placesOf({{675, 650, "LT"}, {390, 650, "T"}, {125, 368, "R"}, {390, 110, "B"}, {830, 110, "B"},
                      {1070, 125, "B"}, {1205, 440, "L"}, {930, 650, "T"}})},
        {9, placesOf({{675, 650, "LT"}, {390, 650, "T"}, {125, 468, "R"}, {125, 268, "R"}, {390, 110, "B"},
                      {830, 110, "B"}, {1070, 125, "B"}, {1205, 440, "L"}, {930, 650, "T"}})},
        {10, placesOf({{675, 650, "LT"}, {390, 650, "T"}, {125, 468, "R"}, {125, 268, "R"}, {390, 110, "B"},
                       {830, 110, "B"}, {1070, 125, "B"}, {1205, 350, "L"}, {1170, 520, "L"}, {930, 650, "T"}})},
    };
    // The clamp keeps the key within the rows above, which is why the result is dereferenced
    // without an end check.
    return *tables.find(std::clamp(players, 2, 10));
}

QList<SeatRecord> TableSeats::layOut(const Question &question)
{
    const OptionTable seats = seatsInOrder(question.players);
    const bool shoveQuestion = question.kind == kShove;
    const QString &heroSeat = shoveQuestion ? question.shovePosition : question.callPosition;
    const auto heroAt = std::find_if(seats.begin(), seats.end(),
                                     [&](const OptionRecord &seat) { return seat.data.toString() == heroSeat; });
    // A seat name the table does not have puts the hero in the first seat.
    const qsizetype hero = heroAt == seats.end() ? 0 : heroAt - seats.begin();
    const QList<Place> &at = places(question.players);
    // A table of two is SB and BB with no BTN, so the small blind is the dealer there.
    const QString dealer = seats.size() == 2 ? QStringLiteral("SB") : QStringLiteral("BTN");

    QList<SeatRecord> records;
    bool pastBigBlind = false;
    for (qsizetype j = 0; j < seats.size(); ++j) {
        // The modulo wraps from BB to the front. With six players and the hero on CO, hero is 2
        // and the order is CO, BTN, SB, BB, LJ, HJ; the last two get fold.
        const OptionRecord &seat = seats[(hero + j) % seats.size()];
        const QString code = seat.data.toString();
        SeatRecord record;
        record.delear = dealer;
        record.bb = question.stack;
        record.type = seat;
        record.card1 = question.card1;
        record.card2 = question.card2;
        record.bbpos = at.value(j).side;
        record.player = j == 0;  // the turned list starts at the hero
        record.shove = !shoveQuestion && code == question.shovePosition;
        // Seats after the big blind in the turned list acted before the hero.
        record.fold = pastBigBlind;
        // Set after this record's own fold is taken, so the big blind is not marked by its own
        // passing.
        if (code == kBigBlind)
            pastBigBlind = true;
        records.append(record);
    }
    return records;
}
