#include "DecisionMargins.h"

#include <stdexcept>

#include "EquityTable.h"
#include "EquityTable3.h"

namespace engine {

namespace {

// A hand met this rarely is one the cards rule out: the game's sums over
// ranges that exclude it can leave rounding dust, never a real chance (the
// rarest real one, an overcaller's hand behind a narrow shove and call, is
// far above it).
constexpr double kUnreached = 1e-15;

}  // namespace

DecisionMargins::DecisionMargins(const EquityTable& pairs, const EquityTable3& triples, unsigned threads)
    : matchups_(pairs), triples_(std::make_unique<TripleMatchups>(triples, threads)) {}

std::unique_ptr<DecisionMargins> DecisionMargins::load(const std::string& equityPath, const std::string& equity3Path,
                                                       unsigned threads) {
    const EquityTable pairs = EquityTable::load(equityPath);
    // The three-way table is needed only while its rows are rearranged.
    return std::make_unique<DecisionMargins>(pairs, EquityTable3::load(equity3Path), threads);
}

ClassMargins DecisionMargins::margins(int players, double ante, double stack, const StrategyProfile& profile,
                                      int shover, Decision d, std::optional<PayoutModel> payouts) const {
    // As the database was built: three in a pot wherever a third player can come in.
    PushFoldGame game(matchups_, players, ante, stack, players >= 3 ? triples_.get() : nullptr, payouts);
    // Only the shove reads the shover's fold value.
    if (payouts && d.seat == shover && d.caller < 0 && shover >= 0 && shover + 1 < players &&
        profile.players() == players)
        game.setFoldValue(shover, game.foldValue(shover, profile));
    return of(game, profile, shover, d);
}

ClassMargins DecisionMargins::of(const PushFoldGame& game, const StrategyProfile& profile, int shover, Decision d) {
    const int n = game.players();
    if (profile.players() != n) throw std::invalid_argument("the strategies are for another table size");
    if (shover < 0 || shover >= n - 1) throw std::invalid_argument("no such shove seat at this table size");
    const bool shove = d.seat == shover && d.caller < 0;
    const bool call = d.caller < 0 && d.seat > shover && d.seat < n;
    const bool overcall = d.caller > shover && d.seat > d.caller && d.seat < n && game.maxInPot() == 3;
    if (!shove && !call && !overcall) throw std::invalid_argument("no such decision in this spot");

    const ActionValues v = game.values(shover, d, profile);
    ClassMargins out;
    for (int h = 0; h < kClasses; ++h) {
        if (v.reach[h] <= kUnreached) continue;
        out.reach[h] = v.reach[h];
        out.margin[h] = (v.act[h] - v.fold[h]) / v.reach[h];
    }
    return out;
}

}  // namespace engine
