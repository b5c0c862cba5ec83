/*
 * Builds the prize table of a model and table size: the constructor first settles how many places
 * pay, then fills those places and sums them.
 */
#include "Payouts.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {

// A final table's prizes in % of the pool, from first to tenth.
constexpr std::array<double, Payouts::kMaxPlayers> kLadder{25, 17, 12.5, 10, 8.5, 7.5, 6.5, 5.5, 4.5, 3};

// Indexed by the enum's value, so the order must match PayoutModel.
constexpr std::array<std::string_view, 4> kNames{"chip", "final", "bubble", "satellite"};

}  // namespace

std::string_view payoutModelName(PayoutModel model) { return kNames[int(model)]; }

std::optional<PayoutModel> payoutModelFromName(std::string_view name) {
    for (PayoutModel m : kPayoutModels)
        if (payoutModelName(m) == name) return m;
    return std::nullopt;
}

Payouts::Payouts(PayoutModel model, int players) : model_(model), players_(players) {
    if (players < kMinPlayers || players > kMaxPlayers)
        throw std::invalid_argument("payouts are defined for 2 to 10 players, not " + std::to_string(players));
    switch (model) {
    case PayoutModel::Chip: paid_ = 1; break;
    case PayoutModel::FinalTable: paid_ = players; break;
    case PayoutModel::Bubble: paid_ = players - 1; break;
    // Rounds half the field up: 5 players give 3 seats, each paying a third.
    case PayoutModel::Satellite: paid_ = (players + 1) / 2; break;
    }
    // Places from paid_ on keep their initial 0. A bubble of three pays 0.25 and 0.17, so total_
    // is 0.42.
    for (int p = 0; p < paid_; ++p) {
        switch (model) {
        case PayoutModel::Chip: prizes_[p] = 1.0; break;
        case PayoutModel::FinalTable:
        case PayoutModel::Bubble: prizes_[p] = kLadder[p] / 100.0; break;
        case PayoutModel::Satellite: prizes_[p] = 1.0 / paid_; break;
        }
        total_ += prizes_[p];
    }
}

}  // namespace engine
