/*
 * Checks a question's seats, turns them into a shover and a decision, and only then looks up the
 * stored situation. The equilibrium found there supplies both the frequencies and the strategies
 * the margins are computed against.
 */
#include "MarginQuery.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "RangeDatabaseReader.h"
#include "Situations.h"

namespace engine {

namespace {

std::string upper(std::string text) {
    // Taken as unsigned char because toupper is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

int seatIndex(const std::vector<std::string>& seats, const std::string& code) {
    const auto it = std::find(seats.begin(), seats.end(), upper(code));
    if (it == seats.end())
        throw std::invalid_argument("no seat " + code + " at a table of " + std::to_string(seats.size()));
    return int(it - seats.begin());
}

}  // namespace

MarginQuery::MarginQuery(const RangeDatabaseReader& database, const DecisionMargins& margins)
    : database_(database), margins_(margins) {}

std::optional<MarginAnswer> MarginQuery::answer(const MarginRequest& r) const {
    const std::vector<std::string> seats = Situations::seats(r.players);
    const int seat = seatIndex(seats, r.seat);
    // With no shover named, the seat is its own shover, and a caller of -1 means that nobody has
    // called yet.
    int shover = seat;
    Decision d{seat, -1};
    if (!r.caller.empty() && r.shover.empty()) throw std::invalid_argument("an overcall needs the shover too");
    if (!r.shover.empty()) {
        shover = seatIndex(seats, r.shover);
        // Seat indices follow the order of action, so comparing them checks who acts first. An
        // overcall from seat 6 of a shove from seat 2 needs its caller in seats 3 to 5.
        if (shover >= seat) throw std::invalid_argument(seats[seat] + " does not act after " + seats[shover]);
    } else if (seat == r.players - 1) {
        throw std::invalid_argument("the big blind has nobody to shove against");
    }
    if (!r.caller.empty()) {
        d.caller = seatIndex(seats, r.caller);
        if (d.caller <= shover || d.caller >= seat)
            throw std::invalid_argument(seats[d.caller] + " is not between " + seats[shover] + " and " + seats[seat]);
    }
    const double stack = Situations::stackBigBlinds(Situations::stackTenths(r.blinds));
    const double ante = Situations::anteBigBlinds(r.ante);

    // The lookup takes the texts as given, while the margins below take the converted numbers.
    const std::optional<StoredSituation> stored = database_.situation(r.players, r.ante, r.blinds);
    if (!stored) return std::nullopt;
    MarginAnswer out;
    out.margins = margins_.margins(r.players, ante, stack, stored->equilibrium, shover, d, r.payouts);
    out.frequencies = stored->equilibrium.at(shover, d);
    out.range = stored->ranges.range(shover, d);
    return out;
}

}  // namespace engine
