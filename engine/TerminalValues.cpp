/*
 * Works out in advance what each seat's stack is worth after each way a hand can end. The
 * constructor checks the posts, numbers the outcomes, then builds the stacks left by each outcome
 * and has TournamentEquity write that outcome's row straight into values_. The numbering must come
 * first, because pot() finds its row through pairs_, triples_ and tripleStart_. After that
 * headsUpTerms only reads finished rows.
 */
#include "TerminalValues.h"

#include <bit>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <utility>

#include "PushFoldGame.h"
#include "TournamentEquity.h"

namespace engine {

namespace {

// Posts are sums of big-blind fractions; what a post leaves below this is
// rounding, not chips, and the player is out.
constexpr double kNoChips = 1e-9;

}  // namespace

TerminalValues::TerminalValues(PayoutModel model, double stack, std::vector<double> posts)
    : payouts_(model, int(posts.size())), players_(int(posts.size())), stack_(stack), posts_(std::move(posts)) {
    if (!(stack > 0)) throw std::invalid_argument("the stack must be above 0");
    for (double p : posts_) {
        // Written as a negated range so that a NaN post fails it too.
        if (!(p >= 0 && p <= stack + kNoChips)) throw std::invalid_argument("a post must lie between 0 and the stack");
        deadMoney_ += p;
    }
    const int n = players_;
    chipValue_ = payouts_.total() / (n * stack_);

    // Cells whose seats are not in rising order keep -1, which is no valid index: pot() does not
    // check for it, so callers must pass seats in acting order.
    pairs_.assign(std::size_t(n) * n, -1);
    triples_.assign(std::size_t(n) * n * n, -1);
    int pairCount = 0, tripleCount = 0;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            pairs_[i * n + j] = pairCount++;
            for (int k = j + 1; k < n; ++k) triples_[(i * n + j) * n + k] = tripleCount++;
        }
    // With three seats there are 3 pairs and 1 triple, so triples start at row 3 + 9 = 12 and the
    // table has 19 rows of 3 values.
    tripleStart_ = n + 3 * pairCount;
    values_.resize(std::size_t(tripleStart_ + 7 * tripleCount) * n);

    const TournamentEquity icm(payouts_);
    std::vector<double> stacks(n);
    const auto everyoneFolded = [&] {
        // The remainder is set to exactly 0 because TournamentEquity counts any stack above 0 as a
        // live player.
        for (int s = 0; s < n; ++s) stacks[s] = stack_ - posts_[s] < kNoChips ? 0.0 : stack_ - posts_[s];
    };
    const auto value = [&](int outcome) {
        icm.equities(stacks, std::span<double>(values_.data() + std::size_t(outcome) * n, std::size_t(n)));
    };
    // The players of a pot put in their stacks; the winners share it.
    const auto showdown = [&](std::initializer_list<int> seats, unsigned winners) {
        everyoneFolded();
        double middle = deadMoney_;
        for (int s : seats) {
            middle += stack_ - posts_[s];
            stacks[s] = 0.0;
        }
        // With stack 10 and posts 0, 0.5 and 1, a pot of the first and last seats holds 1.5 + 10 +
        // 9 = 20.5; the folded seat keeps 9.5, and the total stays 30.
        const double share = middle / std::popcount(winners);
        // The bits follow a seat's position in the list, not its seat number.
        unsigned bit = 1;
        for (int s : seats) {
            if (winners & bit) stacks[s] = share;
            bit <<= 1;
        }
    };

    for (int w = 0; w < n; ++w) {
        everyoneFolded();
        // The winner's own post comes back as part of the dead money.
        stacks[w] = stack_ - posts_[w] + deadMoney_;
        value(uncontested(w));
    }
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            for (unsigned winners = 1; winners < 4; ++winners) {
                showdown({i, j}, winners);
                value(pot(i, j, winners));
            }
            for (int k = j + 1; k < n; ++k)
                for (unsigned winners = 1; winners < 8; ++winners) {
                    showdown({i, j, k}, winners);
                    value(pot(i, j, k, winners));
                }
        }
}

TerminalValues TerminalValues::of(const PushFoldGame& game, PayoutModel model) {
    std::vector<double> posts(game.players());
    for (int s = 0; s < game.players(); ++s) posts[s] = game.post(s);
    return TerminalValues(model, game.stack(), std::move(posts));
}

TerminalValues::PotTerms TerminalValues::headsUpTerms(int shover, int caller, int seat) const {
    if (seat != shover && seat != caller) throw std::invalid_argument("the seat is not in that pot");
    const unsigned self = seat == shover ? kShover : kCaller, other = kShover + kCaller - self;
    const double win = value(pot(shover, caller, self), seat), lose = value(pot(shover, caller, other), seat),
                 split = value(pot(shover, caller, kShover | kCaller), seat);
    // A hand that always wins has share 1 and tie 0, giving win; one that always splits has share
    // 0.5 and tie 1, giving exactly split.
    return {lose, win - lose, split - (win + lose) / 2};
}

}  // namespace engine
