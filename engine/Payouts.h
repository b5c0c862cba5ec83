#pragma once
// What the places of a tournament pay, for the N players left at a table
// (2 to 10, all with the same stack), as fractions of the prize pool; place 0
// is first. Four models:
//   chip       the whole pool to the winner. Under the Harville model a
//              player then wins the pool with the chance of his share of the
//              chips, so his equity is his chips' share of the pool: chip EV.
//   final      a final table: the first N of 25, 17, 12.5, 10, 8.5, 7.5, 6.5,
//              5.5, 4.5, 3 % of the pool.
//   bubble     the money bubble: the first N - 1 entries of that ladder, the
//              last place nothing.
//   satellite  ceil(N / 2) equal seats, the rest nothing.
//
// Final table and bubble prizes are used as given, not renormalised over the
// N places. The N players are the last N of the tournament, so the places
// below them have been paid already and the table shares only what is left:
// at a final table of three, 54.5 % of the pool. Renormalising would
// multiply every equity of a situation by one positive factor (1 / 0.545
// there), which changes no best response, no equilibrium and no range; it
// would only change the unit of every margin and exploitability figure from
// "% of the prize pool", what a player reads on the payout sheet, to "% of
// what is left", a unit that differs from one table size to the next. As
// given, a value means the same money at every table size, and the table's
// average chip value is the prize money left over the chips in play. In a
// satellite and in the chip model nothing has been paid yet: every seat is
// still to be won at this table, so the seats (or the winner's prize) make
// up the whole pool.
#include <array>
#include <optional>
#include <string_view>

namespace engine {

enum class PayoutModel { Chip, FinalTable, Bubble, Satellite };

inline constexpr std::array<PayoutModel, 4> kPayoutModels{PayoutModel::Chip, PayoutModel::FinalTable,
                                                           PayoutModel::Bubble, PayoutModel::Satellite};

// "chip", "final", "bubble", "satellite": the names a --payouts flag takes.
std::string_view payoutModelName(PayoutModel model);
// The model of one of those names (exactly as written), none for anything else.
std::optional<PayoutModel> payoutModelFromName(std::string_view name);

class Payouts {
public:
    static constexpr int kMinPlayers = 2;
    static constexpr int kMaxPlayers = 10;

    // Throws std::invalid_argument for a table size outside 2 to 10.
    Payouts(PayoutModel model, int players);

    PayoutModel model() const { return model_; }
    int players() const { return players_; }
    // The prize of `place` (0 = first) as a fraction of the prize pool; 0 from
    // place players() on. Never increasing with the place.
    double prize(int place) const { return place >= 0 && place < kMaxPlayers ? prizes_[place] : 0.0; }
    // Places that pay something: every place from here on pays nothing.
    int paidPlaces() const { return paid_; }
    // The prize money still to be paid at this table.
    double total() const { return total_; }

    bool operator==(const Payouts&) const = default;

private:
    PayoutModel model_;
    int players_;
    std::array<double, kMaxPlayers> prizes_{};
    int paid_ = 0;
    double total_ = 0;
};

}  // namespace engine
