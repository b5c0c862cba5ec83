/*
 * Turns a strategy profile for one table size into flat rows keyed by seat codes, and such rows
 * back into a profile. Going out, nested loops visit the seats in acting order and emit one row
 * per decision, with the range's hands and, where a strategy is given, text for how it departs
 * from them. Coming back, one shared routine finds each row's decision from its seats, checks the
 * row count and lets a callback choose whether hands, play or mix fill the slot.
 */
#include "SituationRows.h"

#include <algorithm>
#include <stdexcept>

#include "MixNotation.h"
#include "Situations.h"

namespace engine {

namespace {

// The classes `strategy` (the equilibrium, or what is played) plays
// otherwise than the decision's range; empty without one.
std::string mixOf(const StrategyProfile& ranges, const StrategyProfile* strategy, int shover, Decision d) {
    // A null strategy gives empty text. The range passed here is the one stored as the row's
    // hands, and reading the text back needs those same hands.
    return strategy ? MixNotation::format(strategy->at(shover, d), ranges.range(shover, d)) : std::string();
}

// Fills a profile from rows, each row's strategy given by `strategy`.
template <typename Strategy>
StrategyProfile fromRows(int players, const std::vector<RangeRow>& rows, Strategy strategy) {
    // Seat indices follow acting order, so comparing two of them tells who acts first. Rows may
    // come in any order, since each is placed by its seats.
    const std::vector<std::string> seats = Situations::seats(players);
    const auto seatIndex = [&](const std::string& code) {
        const auto it = std::find(seats.begin(), seats.end(), code);
        if (it == seats.end()) throw std::invalid_argument("no seat " + code + " at this table size");
        return int(it - seats.begin());
    };
    StrategyProfile profile(players);
    std::size_t seen = 0, overcalls = 0;
    for (const RangeRow& row : rows) {
        const int i = seatIndex(row.shovePosition);
        // A decision is the acting seat, then the earlier caller it faces or -1 for none. A shove
        // keeps this value.
        Decision d{i, -1};
        if (row.action == "Call" || row.action == "Overcall") {
            const int j = seatIndex(row.callPosition);
            if (j <= i) throw std::invalid_argument("a call row's caller must act after the shover");
            d = {j, -1};
            if (row.action == "Overcall") {
                const int k = seatIndex(row.overcallPosition);
                if (k <= j) throw std::invalid_argument("an overcall row's seat must act after the caller");
                // The overcaller k decides and j is the caller in front, the reverse of the row's
                // column order.
                d = {k, j};
                ++overcalls;
            }
        } else if (row.action != "Shove") {
            throw std::invalid_argument("no action " + row.action);
        }
        profile.at(i, d) = strategy(row);
        ++seen;
    }
    // For n = 3 this expects 2 shoves + 3 calls = 5 rows, and 1 overcall if overcalls are present
    // at all.
    const std::size_t n = std::size_t(players);
    const std::size_t expected = (n - 1) + n * (n - 1) / 2;
    const std::size_t allOvercalls = n * (n - 1) * (n - 2) / 6;
    // Overcalls come all or not at all. An empty row list throws too, as at least one shove is
    // expected.
    if (seen - overcalls != expected || (overcalls != 0 && overcalls != allOvercalls))
        throw std::invalid_argument("the rows do not describe a whole situation");
    return profile;
}

}  // namespace

std::vector<RangeRow> SituationRows::rows(int players, const std::string& ante, const std::string& blinds,
                                          const StrategyProfile& ranges, const StrategyProfile* equilibrium,
                                          const StrategyProfile* played) {
    const std::vector<std::string> seats = Situations::seats(players);
    std::vector<RangeRow> out;
    // The last seat gets no shove row, having nobody behind it to call.
    for (int i = 0; i + 1 < players; ++i)
        out.push_back({"Shove", seats[i], "", ante, blinds, ranges.pushRange(i), "",
                       mixOf(ranges, equilibrium, i, {i, -1}), mixOf(ranges, played, i, {i, -1})});
    for (int i = 0; i + 1 < players; ++i)
        for (int j = i + 1; j < players; ++j)
            out.push_back({"Call", seats[i], seats[j], ante, blinds, ranges.callRange(i, j), "",
                           mixOf(ranges, equilibrium, i, {j, -1}), mixOf(ranges, played, i, {j, -1})});
    return out;
}

std::vector<RangeRow> SituationRows::overcallRows(int players, const std::string& ante, const std::string& blinds,
                                                  const StrategyProfile& ranges, const StrategyProfile* equilibrium,
                                                  const StrategyProfile* played) {
    const std::vector<std::string> seats = Situations::seats(players);
    std::vector<RangeRow> out;
    // With two players k starts at 2, so no row is emitted.
    for (int i = 0; i + 1 < players; ++i)
        for (int j = i + 1; j < players; ++j)
            for (int k = j + 1; k < players; ++k)
                out.push_back({"Overcall", seats[i], seats[j], ante, blinds, ranges.overcallRange(i, j, k), seats[k],
                               mixOf(ranges, equilibrium, i, {k, j}), mixOf(ranges, played, i, {k, j})});
    return out;
}

StrategyProfile SituationRows::profile(int players, const std::vector<RangeRow>& rows) {
    return fromRows(players, rows, [](const RangeRow& row) {
        ClassVector v;
        StrategyProfile::fill(v, row.hands);
        return v;
    });
}

StrategyProfile SituationRows::played(int players, const std::vector<RangeRow>& rows) {
    return fromRows(players, rows, [](const RangeRow& row) { return MixNotation::frequencies(row.play, row.hands); });
}

StrategyProfile SituationRows::equilibrium(int players, const std::vector<RangeRow>& rows) {
    return fromRows(players, rows, [](const RangeRow& row) { return MixNotation::frequencies(row.mix, row.hands); });
}

}  // namespace engine
