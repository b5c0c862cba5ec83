#include "SituationRows.h"

#include <algorithm>
#include <stdexcept>

#include "Situations.h"

namespace engine {

std::vector<RangeRow> SituationRows::rows(int players, const std::string& ante, const std::string& blinds,
                                          const StrategyProfile& ranges) {
    const std::vector<std::string> seats = Situations::seats(players);
    std::vector<RangeRow> out;
    for (int i = 0; i + 1 < players; ++i) out.push_back({"Shove", seats[i], "", ante, blinds, ranges.pushRange(i)});
    for (int i = 0; i + 1 < players; ++i)
        for (int j = i + 1; j < players; ++j)
            out.push_back({"Call", seats[i], seats[j], ante, blinds, ranges.callRange(i, j)});
    return out;
}

StrategyProfile SituationRows::profile(int players, const std::vector<RangeRow>& rows) {
    const std::vector<std::string> seats = Situations::seats(players);
    const auto seatIndex = [&](const std::string& code) {
        const auto it = std::find(seats.begin(), seats.end(), code);
        if (it == seats.end()) throw std::invalid_argument("no seat " + code + " at this table size");
        return int(it - seats.begin());
    };
    StrategyProfile profile(players);
    std::size_t seen = 0;
    for (const RangeRow& row : rows) {
        const int i = seatIndex(row.shovePosition);
        if (row.action == "Shove") {
            profile.setPushRange(i, row.hands);
        } else {
            const int j = seatIndex(row.callPosition);
            if (j <= i) throw std::invalid_argument("a call row's caller must act after the shover");
            profile.setCallRange(i, j, row.hands);
        }
        ++seen;
    }
    const std::size_t expected = std::size_t(players - 1) + std::size_t(players) * (players - 1) / 2;
    if (seen != expected) throw std::invalid_argument("the rows do not describe a whole situation");
    return profile;
}

}  // namespace engine
