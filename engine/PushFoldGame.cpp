#include "PushFoldGame.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "AfterCallCache.h"
#include "ClassRows.h"
#include "DominanceRules.h"

namespace engine {

namespace {

// Below this a difference between acting and folding is rounding noise.
constexpr double kTie = 1e-13;
// Values this small (big blinds times probability) mean the hand never gets here.
constexpr double kUnreached = 1e-12;
// How many pairs ahead the overcall sums ask for a line they will read.
constexpr int kAhead = 6;

std::vector<int> support(const ClassVector& v) {
    std::vector<int> out;
    for (int h = 0; h < kClasses; ++h)
        if (v[h] != 0.0) out.push_back(h);
    return out;
}

// An overcall range as a sum over its classes, or, when that is shorter, as
// the sum over every class less the classes it misses.
struct OvercallSum {
    bool fromTotal = false;
    std::vector<int> classes;
    std::vector<double> weights;

    OvercallSum() = default;
    explicit OvercallSum(const ClassVector& o) {
        int in = 0, out = 0;
        for (double x : o) {
            in += x != 0.0;
            out += x != 1.0;
        }
        fromTotal = out < in;
        for (int x = 0; x < kClasses; ++x)
            if (fromTotal ? o[x] != 1.0 : o[x] != 0.0) {
                classes.push_back(x);
                weights.push_back(fromTotal ? -(1.0 - o[x]) : o[x]);
            }
    }

    // For every hand v of the other all-in player, with one holding `fixed`:
    // chance[v] = the sum over the range's hands c of the chance of (fixed,
    // c, v), and share[v] the same times v's share of the pot. False, with
    // nothing written, for a range that holds no hand.
    bool sum(const TripleMatchups& t, int fixed, std::vector<const float*>& chanceRows,
             std::vector<const float*>& shareRows, double* chance, double* share) const {
        if (fromTotal) {
            std::copy_n(t.probabilityTotals(fixed), kClasses, chance);
            std::copy_n(t.thirdShareTotals(fixed), kClasses, share);
        } else {
            if (classes.empty()) return false;
            std::fill_n(chance, kClasses, 0.0);
            std::fill_n(share, kClasses, 0.0);
        }
        const int count = int(classes.size());
        for (int m = 0; m < count; ++m) {
            chanceRows[m] = t.probabilities(fixed, classes[m]);
            shareRows[m] = t.thirdShares(fixed, classes[m]);
        }
        ClassRows::addScaledRows(count, weights.data(), chanceRows.data(), shareRows.data(), chance, share);
        return true;
    }

    // The same over every table of the three-way matchups: out[0] the
    // chance, out[1] v's share, out[2] the chance that v splits the pot with
    // one of the two others, out[3] that the other two split it, out[4] that
    // all three do. rowsOf holds room for a row of each table per class.
    bool sum(const TripleMatchups& t, int fixed, std::array<std::vector<const float*>, ClassRows::kTables>& rowsOf,
             const std::array<double*, ClassRows::kTables>& out) const {
        const std::array<const double*, ClassRows::kTables> totals{
            t.probabilityTotals(fixed), t.thirdShareTotals(fixed), t.thirdSplitTotals(fixed),
            t.othersSplitTotals(fixed), t.allSplitTotals(fixed)};
        for (int k = 0; k < ClassRows::kTables; ++k) {
            if (fromTotal)
                std::copy_n(totals[k], kClasses, out[k]);
            else if (!classes.empty())
                std::fill_n(out[k], kClasses, 0.0);
        }
        if (!fromTotal && classes.empty()) return false;
        const int count = int(classes.size());
        for (int m = 0; m < count; ++m) {
            const int c = classes[m];
            rowsOf[0][m] = t.probabilities(fixed, c);
            rowsOf[1][m] = t.thirdShares(fixed, c);
            rowsOf[2][m] = t.thirdSplits(fixed, c);
            rowsOf[3][m] = t.othersSplits(fixed, c);
            rowsOf[4][m] = t.allSplits(fixed, c);
        }
        ClassRows::addScaledRows(count, weights.data(),
                                 {rowsOf[0].data(), rowsOf[1].data(), rowsOf[2].data(), rowsOf[3].data(), rowsOf[4].data()},
                                 out);
        return true;
    }
};

}  // namespace

double ActionValues::gain(const ClassVector& strategy) const {
    double total = 0;
    for (int h = 0; h < kClasses; ++h) {
        const double played = strategy[h] * act[h] + (1.0 - strategy[h]) * fold[h];
        total += std::max(act[h], fold[h]) - played;
    }
    return total;
}

bool ActionValues::reached(int h) const { return std::abs(act[h]) > kUnreached || std::abs(fold[h]) > kUnreached; }

bool ActionValues::matters(int h) const { return std::abs(act[h]) + std::abs(fold[h]) > 1e-8; }

bool ActionValues::aboveNoise(int h) const { return std::abs(act[h]) + std::abs(fold[h]) > 1e-10; }

HandSet ActionValues::bestResponse(const ClassVector& current) const { return bestResponse(current, {}, {}); }

HandSet ActionValues::bestResponse(const ClassVector& current, const HandSet& in, const HandSet& out) const {
    ClassVector worth;
    for (int h = 0; h < kClasses; ++h) {
        // Ties fold: a hand must be worth more than rounding noise to be in.
        worth[h] = reached(h) ? act[h] - fold[h] - kTie : (current[h] >= 0.5 ? kTie : -kTie);
        // Far more than any hand's value, so only the rules can overrule it.
        if (in[h]) worth[h] = 1e6;
        if (out[h]) worth[h] = -1e6;
    }
    return DominanceRules::best(worth);
}

PushFoldGame::PushFoldGame(const MatchupMatrix& matchups, int players, double ante, double stack,
                           const TripleMatchups* triples, std::optional<PayoutModel> payouts)
    : matchups_(matchups), triples_(triples), players_(players), ante_(ante), stack_(stack) {
    if (players < 2) throw std::invalid_argument("a push/fold game needs at least two players");
    if (ante < 0 || stack < ante + 0.5 + 1e-9)
        throw std::invalid_argument("the stack must cover the ante and the small blind");
    posts_.assign(players, ante);
    posts_[players - 2] += 0.5;
    posts_[players - 1] += std::min(1.0, stack - ante);
    bigBlindAllIn_ = posts_[players - 1] >= stack;
    for (double p : posts_) deadMoney_ += p;
    if (payouts) {
        terminal_.emplace(*payouts, stack_, posts_);
        model_ = *payouts;
        foldValues_.resize(players_);
        // Until set from the later spots: everyone after the shover folds too.
        for (int i = 0; i + 1 < players_; ++i) foldValues_[i] = worth(terminal_->uncontested(players_ - 1), i);
    }
}

double PushFoldGame::chipValue() const {
    return terminal_ ? terminal_->chipValue() : 1.0 / (players_ * stack_);
}

void PushFoldGame::setFoldValues(const std::vector<double>& values) {
    if (!terminal_) return;
    if (int(values.size()) < players_ - 1) throw std::invalid_argument("a fold value for every shover is needed");
    for (int i = 0; i + 1 < players_; ++i) foldValues_[i] = values[i];
}

void PushFoldGame::setFoldValue(int shover, double value) {
    if (terminal_) foldValues_.at(shover) = value;
}

bool PushFoldGame::decides(int shover, int seat) const {
    if (seat < shover || seat >= players_ || shover >= players_ - 1) return false;
    return !(seat == players_ - 1 && bigBlindAllIn_);
}

std::vector<Decision> PushFoldGame::decisions(int shover) const {
    std::vector<Decision> out{{shover, -1}};
    for (int seat = shover + 1; seat < players_; ++seat) {
        if (decides(shover, seat)) out.push_back({seat, -1});
        if (triples_)
            for (int over = seat + 1; over < players_; ++over)
                if (decides(shover, over)) out.push_back({over, seat});
    }
    return out;
}

double PushFoldGame::pot(int shover, int caller) const {
    return deadMoney_ - posts_[shover] - posts_[caller] + 2.0 * stack_;
}

double PushFoldGame::pot(int shover, int caller, int overcaller) const {
    return deadMoney_ - posts_[shover] - posts_[caller] - posts_[overcaller] + 3.0 * stack_;
}

SpotValues PushFoldGame::play(int shover, StrategyProfile& profile, const Update& update,
                               AfterCallCache* cache) const {
    if (terminal_) return playUnderPayouts(shover, profile, update);
    // A spot with one seat behind the shover cannot hold three players.
    if (triples_ && players_ - 1 - shover >= 2) return playThreeWayPots(shover, profile, update, cache);
    return playHeadsUpPots(shover, profile, update);
}

SpotValues PushFoldGame::playHeadsUpPots(int shover, StrategyProfile& profile, const Update& update) const {
    const int callers = players_ - 1 - shover;
    SpotValues out;
    out.shoverSeat = shover;
    out.players = players_;
    out.callers.resize(callers);
    ClassVector ones;
    ones.fill(1.0);
    const auto callStrategy = [&](int seat) -> ClassVector& {
        return decides(shover, seat) ? profile.call(shover, seat) : ones;
    };

    // What each caller's strategy means to the shover's hand h: the chance he
    // calls (times the chance of h) and the shover's equity-weighted share.
    std::vector<ClassVector> calls(callers), callEquity(callers);
    for (int k = 0; k < callers; ++k) matchups_.accumulate(callStrategy(shover + 1 + k), calls[k], callEquity[k]);

    const double s = stack_;
    ClassVector& push = profile.push(shover);
    {
        ActionValues& v = out.shover;
        for (int h = 0; h < kClasses; ++h) {
            const double dealt = matchups_.dealt(h);
            double ev = 0, noCall = dealt;  // noCall: chance of h and nobody having called yet
            for (int k = 0; k < callers; ++k) {
                const double pot = this->pot(shover, shover + 1 + k);
                const double share = noCall / dealt;
                ev += share * (pot * callEquity[k][h] - s * calls[k][h]);
                noCall -= share * calls[k][h];
            }
            v.act[h] = ev + noCall * uncontested(shover);
            v.fold[h] = -posts_[shover] * dealt;
            v.reach[h] = dealt;
        }
        if (update) update({shover, -1}, v, push);
    }

    // The shover's hands that reach each caller: the shove, then no call before.
    ClassVector reaching = push, together, equity;
    for (int k = 0; k < callers; ++k) {
        const int seat = shover + 1 + k;
        ClassVector& strategy = callStrategy(seat);
        matchups_.accumulate(reaching, together, equity);
        ActionValues& v = out.callers[k];
        const double pot = this->pot(shover, seat);
        for (int g = 0; g < kClasses; ++g) {
            v.act[g] = pot * equity[g] - s * together[g];
            v.fold[g] = -posts_[seat] * together[g];
            v.reach[g] = together[g];
        }
        if (k + 1 == callers) break;
        if (update && decides(shover, seat)) {
            update({seat, -1}, v, strategy);
            matchups_.accumulate(strategy, calls[k], callEquity[k]);
        }
        for (int h = 0; h < kClasses; ++h) reaching[h] *= 1.0 - calls[k][h] / matchups_.dealt(h);
    }
    if (update && decides(shover, players_ - 1)) update({players_ - 1, -1}, out.callers.back(), callStrategy(players_ - 1));
    return out;
}

// The same bookkeeping with overcalls. For a shover's hand a and a caller's
// hand b, every later seat k overcalls with probability q_k(a, b) (its range
// weighted by the two hands' card removal); the pot is three-way with the
// first seat that does, and heads-up if none does. The two all-in players
// stand alike in that pot, so one sum serves both: fix one player's hand and
// it gives, over every hand of the other, what that hand wins. Every inner
// loop runs along a contiguous row of 169 classes.
//
// The seats behind a caller decide their overcalls of his call together,
// right after his call: each against the others' overcalls as they stood
// before. That lets one pass over the rows of (shove hand, call hand) serve
// every overcaller, where one pass per overcaller would read the whole
// three-way table again and again.
SpotValues PushFoldGame::playThreeWayPots(int shover, StrategyProfile& profile, const Update& update,
                                          AfterCallCache* cache, int overcallsOf) const {
    const int n = players_, i = shover;
    const double s = stack_;
    const TripleMatchups& t = *triples_;
    SpotValues out;
    out.shoverSeat = i;
    out.players = n;
    out.callers.resize(n - 1 - i);
    out.overcalls.resize(std::size_t(n - 1 - i) * n);
    ClassVector ones;
    ones.fill(1.0);
    const auto strategy = [&](Decision d) -> ClassVector& { return decides(i, d.seat) ? profile.at(i, d) : ones; };

    std::vector<OvercallSum> overSums(std::size_t(n) * n);
    for (int j = i + 1; j < n; ++j)
        for (int k = j + 1; k < n; ++k) overSums[j * n + k] = OvercallSum(strategy({k, j}));

    // After `j` called, with one of the two all-in players holding `fixed`:
    // for every hand v of the other, the chance of v (given `fixed`) times
    // what v ends with, over the overcalls as they stand, and for each seat
    // k behind j the chance that nobody between them overcalled. The
    // overcalls behind j change only after j's own decision, so the
    // shover's values, j's and the overcallers' read the same sums, worked
    // out once (and, with a cache, once for every play that meets the same
    // overcalls behind j).
    AfterCallCache local(false);
    AfterCallCache& kept = cache ? *cache : local;
    std::vector<AfterCallCache::Table*> tables(n, nullptr);
    std::vector<const ClassVector*> behindRows;
    for (int j = i + 1; j < n; ++j) {
        behindRows.clear();
        for (int k = j + 1; k < n; ++k) behindRows.push_back(&strategy({k, j}));
        tables[j] = &kept.table(i, j, behindRows);
    }
    std::vector<const float*> chanceRows(kClasses), shareRows(kClasses);
    const auto afterCall = [&](int j, int fixed) -> const AfterCallCache::Sums& {
        const auto [entry, fresh] = tables[j]->entry(fixed);
        if (!fresh) return *entry;
        const int behind = n - 1 - j;
        entry->noOvercall.resize(std::size_t(kClasses) * behind);
        double* __restrict no = entry->noOvercall.data();
        ClassVector none, p, e;
        none.fill(1.0);
        double* __restrict val = entry->value.data();
        double* __restrict nn = none.data();
        double* __restrict pp = p.data();
        double* __restrict ee = e.data();
        const double* __restrict inverse = matchups_.inversePairRow(fixed);
        for (int k = j + 1; k < n; ++k) {
            for (int v = 0; v < kClasses; ++v) no[v * behind + k - j - 1] = nn[v];
            if (!overSums[j * n + k].sum(t, fixed, chanceRows, shareRows, pp, ee)) continue;
            const double pot = this->pot(i, j, k);
            for (int v = 0; v < kClasses; ++v) {
                val[v] += nn[v] * (pot * ee[v] - s * pp[v]);
                nn[v] *= 1.0 - pp[v] * inverse[v];
            }
        }
        const double pot = this->pot(i, j);
        const double* __restrict pair = matchups_.pairRow(fixed);
        const double* __restrict wins = matchups_.equityRow(fixed);
        for (int v = 0; v < kClasses; ++v) val[v] += nn[v] * (pot * wins[v] - s * pair[v]);
        return *entry;
    };

    ClassVector& push = profile.push(i);
    // The sums for one hand of an all-in player read that hand's rows of the
    // three-way table, the same rows for every caller. Worked out hand by
    // hand for every caller in turn, the rows are read from memory once and
    // then from the core's cache; in the order the values below ask for
    // them, they were read from memory again for every caller, and with
    // every core of the machine doing the same, memory was the bound. Every
    // hand that the shove or a call holds now is worked out here.
    for (int fixed = 0; fixed < kClasses; ++fixed)
        for (int j = i + 1; j < n; ++j)
            if (push[fixed] != 0.0 || strategy({j, -1})[fixed] != 0.0) afterCall(j, fixed);
    ClassVector together, equity;
    std::array<const double*, kClasses> valueRows;  // sums after a call, with their weights
    ClassVector valueWeights;
    {
        ActionValues& v = out.shover;
        ClassVector noCall;  // share of the shover's hand that nobody has called yet
        noCall.fill(1.0);
        for (int j = i + 1; j < n; ++j) {
            const ClassVector& call = strategy({j, -1});
            int count = 0;
            for (int b : support(call)) {
                valueRows[count] = afterCall(j, b).value.data();
                valueWeights[count++] = call[b];
            }
            ClassRows::addScaled(count, valueWeights.data(), valueRows.data(), noCall.data(), v.act.data());
            matchups_.accumulate(call, together, equity);
            for (int a = 0; a < kClasses; ++a) noCall[a] *= 1.0 - together[a] / matchups_.dealt(a);
        }
        for (int a = 0; a < kClasses; ++a) {
            v.act[a] += noCall[a] * matchups_.dealt(a) * uncontested(i);
            v.fold[a] = -posts_[i] * matchups_.dealt(a);
            v.reach[a] = matchups_.dealt(a);
        }
        if (update) update({i, -1}, v, push);
    }

    ClassVector reaching = push;  // the shover's hands that nobody has called yet
    for (int j = i + 1; j < n; ++j) {
        const Decision d{j, -1};
        ActionValues& v = out.callers[j - i - 1];
        matchups_.accumulate(reaching, together, equity);
        const std::vector<int> shoves = support(reaching);
        for (int b = 0; b < kClasses; ++b) {
            v.fold[b] = -posts_[j] * together[b];
            v.reach[b] = together[b];
        }
        if (j + 1 == n) {
            const double pot = this->pot(i, j);
            for (int b = 0; b < kClasses; ++b) v.act[b] = pot * equity[b] - s * together[b];
        } else {
            int count = 0;
            for (int a : shoves) {
                valueRows[count] = afterCall(j, a).value.data();
                valueWeights[count++] = reaching[a];
            }
            ClassRows::addScaled(count, valueWeights.data(), valueRows.data(), v.act.data());
        }
        ClassVector& call = strategy(d);
        if (update && decides(i, j)) update(d, v, call);

        // The overcalls of j's call: for every seat k behind him, the hands
        // that meet a shove hand a, a call hand b and no overcall between.
        const int behind = n - 1 - j;
        if (behind > 0 && (overcallsOf == kEveryCaller || overcallsOf == j)) {
            const auto [sums, fresh] = tables[j]->overcallers(reaching, call);
            std::vector<ClassVector>& reach = sums->reach;
            std::vector<ClassVector>& share = sums->share;
            if (fresh) {
                const std::vector<int> calls = support(call);
                reach.assign(behind, ClassVector{});
                share.assign(behind, ClassVector{});
                ClassRows::Batch rows(behind, reach.front().data(), share.front().data());
                std::array<const double*, kClasses> noOvercall{};
                for (int a : shoves) noOvercall[a] = afterCall(j, a).noOvercall.data();
                const int callCount = int(calls.size());
                // The rows of (a, b) and (b, a) are the same (the table is
                // symmetric in the two all-in hands), so a pair met both ways
                // is read once with both weights.
                for (int a : shoves) {
                    const std::size_t at = std::size_t(a) * behind;
                    for (int x = 0; x < callCount; ++x) {
                        const int b = calls[x];
                        // The mirrored pairs read a line from another hand's
                        // sums each: ask for the one a few pairs ahead.
                        if (x + kAhead < callCount && noOvercall[calls[x + kAhead]])
                            __builtin_prefetch(noOvercall[calls[x + kAhead]] + at);
                        const bool mirrored = b != a && reaching[b] != 0.0 && call[a] != 0.0;
                        if (mirrored && b < a) continue;
                        double* weights = rows.add(t.probabilities(a, b), t.thirdShares(a, b));
                        const double w = reaching[a] * call[b];
                        const double* no = noOvercall[a] + std::size_t(b) * behind;
                        for (int k = 0; k < behind; ++k) weights[k] = w * no[k];
                        if (mirrored) {
                            const double v = reaching[b] * call[a];
                            const double* otherNo = noOvercall[b] + at;
                            for (int k = 0; k < behind; ++k) weights[k] += v * otherNo[k];
                        }
                    }
                }
                rows.flush();
            }
            for (int k = 0; k < behind; ++k) {
                const int seat = j + 1 + k;
                ActionValues& o = out.overcall(j, seat);
                const double pot = this->pot(i, j, seat);
                for (int c = 0; c < kClasses; ++c) {
                    o.act[c] = pot * share[k][c] - s * reach[k][c];
                    o.fold[c] = -posts_[seat] * reach[k][c];
                    o.reach[c] = reach[k][c];
                }
            }
            for (int seat = j + 1; seat < n; ++seat)
                if (update && decides(i, seat)) update({seat, j}, out.overcall(j, seat), strategy({seat, j}));
        }
        matchups_.accumulate(call, together, equity);
        for (int a = 0; a < kClasses; ++a) reaching[a] *= 1.0 - together[a] / matchups_.dealt(a);
    }
    return out;
}

SpotValues PushFoldGame::values(int shover, const StrategyProfile& profile, AfterCallCache* cache) const {
    StrategyProfile copy = profile;
    return play(shover, copy, {}, cache);
}

ActionValues PushFoldGame::values(int shover, Decision d, const StrategyProfile& profile) const {
    StrategyProfile copy = profile;
    if (terminal_) return playUnderPayouts(shover, copy, {}, d.caller >= 0).at(d);
    if (!triples_ || players_ - 1 - shover < 2) return playHeadsUpPots(shover, copy, {}).at(d);
    // A shove or a call (d.caller < 0) reads no overcall sums.
    return playThreeWayPots(shover, copy, {}, nullptr, d.caller).at(d);
}

SpotValues PushFoldGame::callValues(int shover, const StrategyProfile& profile) const {
    StrategyProfile copy = profile;
    if (terminal_) return playUnderPayouts(shover, copy, {}, false);
    if (!triples_ || players_ - 1 - shover < 2) return playHeadsUpPots(shover, copy, {});
    return playThreeWayPots(shover, copy, {}, nullptr, -1);
}

double PushFoldGame::shoveRate(int shover, const StrategyProfile& profile) const {
    double rate = 0;
    for (int h = 0; h < kClasses; ++h) rate += matchups_.dealt(h) * profile.push(shover)[h];
    return rate;
}

double PushFoldGame::reach(int shover, const StrategyProfile& profile) const {
    double r = 1.0;
    for (int i = 0; i < shover; ++i) r *= 1.0 - shoveRate(i, profile);
    return r;
}

std::vector<double> PushFoldGame::spotGains(int shover, const StrategyProfile& profile, AfterCallCache* cache) const {
    return spotGains(shover, profile, values(shover, profile, cache));
}

std::vector<double> PushFoldGame::spotGains(int shover, const StrategyProfile& profile, const SpotValues& v) const {
    std::vector<double> gains(players_ - shover, 0.0);
    for (const Decision& d : decisions(shover)) gains[d.seat - shover] += v.at(d).gain(profile.at(shover, d));
    return gains;
}

Exploitability PushFoldGame::exploitability(const StrategyProfile& profile) const {
    Exploitability out;
    std::vector<double> seatGain(players_, 0.0);
    for (int i = 0; i + 1 < players_; ++i) {
        const std::vector<double> gains = spotGains(i, profile);
        const double r = reach(i, profile);
        for (int k = 0; k < int(gains.size()); ++k) {
            seatGain[i + k] += r * gains[k];
            out.spot = std::max(out.spot, gains[k]);
        }
    }
    out.seat = *std::max_element(seatGain.begin(), seatGain.end());
    return out;
}

// Under payouts. The same order of play and the same sums as the chip
// values above, with every outcome valued by tournament equity: the rows
// after a call carry, beside the all-in hand's value, what each seat outside
// the pot ends with, and for each seat behind the caller what folding its
// overcall leaves it.
// After one call, with one all-in player holding a fixed hand: rows over
// every hand v of the other, each weighted by the chance of the two hands.
struct PushFoldGame::PayoutAfterCall {
    bool done = false;
    ClassVector value{};               // what v's holder ends with
    std::vector<ClassVector> outside;  // by seat from outsideFrom: what it ends with outside the pot
    // [v * behind + k], k a seat behind the caller in order: the chance that
    // nobody between them overcalled, and what seat k ends with when it
    // folds its overcall (given the two hands, not weighted).
    std::vector<double> noOvercall, foldTail;
};

struct PushFoldGame::PayoutSums {
    using AfterCall = PayoutAfterCall;
    // What the rows were worked out for. The same key means the same
    // outcome values; a call's rows are kept from play to play while the
    // overcall strategies behind it stay the same (a pure range search
    // flips one decision at a time, and most flips leave every overcall).
    struct Key {
        const TerminalValues* terminal = nullptr;
        const MatchupMatrix* matchups = nullptr;
        const TripleMatchups* triples = nullptr;
        PayoutModel model = PayoutModel::Chip;
        SplitValues splits = SplitValues::Exact;
        int players = 0;
        double ante = 0, stack = 0;
        int shover = -1, outsideFrom = -1;
        bool operator==(const Key&) const = default;
    };
    Key key;
    std::vector<std::vector<ClassVector>> overcallsOf;  // by caller seat, the seats behind in order
    // The pots one call ends in and the overcalls behind it.
    struct Call {
        int behind = 0;
        // An all-in player's values heads-up (the shover's and the caller's
        // are the same: the stacks after the hand are the same up to who
        // holds them), and in the three-way pot with each seat behind.
        double lose2 = 0, share2 = 0, tie2 = 0;
        // In the three-way pot: lose3 where one of the others wins alone,
        // share3 per share of the pot won, and what each kind of split adds
        // to that: splitting with one other (out of the third's pot, half
        // the pot), losing to two who split (out alone), a three-way split.
        std::vector<double> lose3, share3, split3, lostToSplit3, allSplit3;
        // By seat: its value outside the heads-up pot with a single winner,
        // and what a split adds; by seat behind, then seat, outside the
        // three-way pot (worth the same whichever single player wins), and
        // what a split in two or in three adds to that.
        std::vector<double> out2, split2, out3, outSplit3, outAllSplit3;
        std::vector<OvercallSum> overs;
    };
    int shover = 0, outsideFrom = 0;
    std::vector<Call> calls;      // by caller seat
    std::vector<AfterCall> rows;  // [caller * kClasses + fixed], worked out when first asked for
};

void PushFoldGame::preparePayoutSums(int shover, const std::function<const ClassVector&(Decision)>& strategy,
                                     int outsideFrom, PayoutSums& out) const {
    const int n = players_, i = shover;
    const TerminalValues& tv = *terminal_;
    const bool threeWay = triples_ && n - 1 - i >= 2;
    constexpr unsigned kShover = TerminalValues::kShover, kCaller = TerminalValues::kCaller;
    const PayoutSums::Key key{&tv, &matchups_, triples_, model_, splitValues_, n, ante_, stack_, i, outsideFrom};
    const bool sameGame = out.key == key;
    out.key = key;
    out.shover = i;
    out.outsideFrom = outsideFrom;
    out.calls.assign(n, {});
    out.rows.resize(std::size_t(n) * kClasses);
    out.overcallsOf.resize(n);
    for (int j = i + 1; j < n; ++j) {
        PayoutSums::Call& c = out.calls[j];
        const int behind = c.behind = threeWay ? n - 1 - j : 0;
        std::vector<ClassVector>& kept = out.overcallsOf[j];
        bool same = sameGame && int(kept.size()) == behind;
        for (int k = 0; same && k < behind; ++k) same = kept[k] == strategy({j + 1 + k, j});
        if (!same) {
            kept.clear();
            for (int k = 0; k < behind; ++k) kept.push_back(strategy({j + 1 + k, j}));
            for (int fixed = 0; fixed < kClasses; ++fixed) out.rows[std::size_t(j) * kClasses + fixed].done = false;
        }
        const TerminalValues::PotTerms two = tv.headsUpTerms(i, j, i);
        c.lose2 = tv.inBigBlinds(two.lose);
        c.share2 = two.perShare / tv.chipValue();
        c.tie2 = two.perTie / tv.chipValue();
        c.out2.resize(n);
        c.split2.resize(n);
        c.lose3.resize(behind);
        c.share3.resize(behind);
        c.split3.resize(behind);
        c.lostToSplit3.resize(behind);
        c.allSplit3.resize(behind);
        c.out3.resize(std::size_t(behind) * n);
        c.outSplit3.resize(c.out3.size());
        c.outAllSplit3.resize(c.out3.size());
        c.overs.resize(behind);
        for (int f = 0; f < n; ++f) {
            c.out2[f] = worth(tv.pot(i, j, kShover), f);
            c.split2[f] = worth(tv.pot(i, j, kShover | kCaller), f) - c.out2[f];
        }
        for (int k = 0; k < behind; ++k) {
            const int seat = j + 1 + k;
            constexpr unsigned kOvercaller = TerminalValues::kOvercaller;
            const double lose = c.lose3[k] = worth(tv.pot(i, j, seat, kCaller), i);
            const double share = c.share3[k] = worth(tv.pot(i, j, seat, kShover), i) - lose;
            // The share counts half a pot for a split in two and a third for
            // one in three; what those outcomes are worth goes beyond it.
            c.split3[k] = worth(tv.pot(i, j, seat, kShover | kCaller), i) - lose - share / 2;
            c.lostToSplit3[k] = worth(tv.pot(i, j, seat, kCaller | kOvercaller), i) - lose;
            c.allSplit3[k] = worth(tv.pot(i, j, seat, kShover | kCaller | kOvercaller), i) - lose - share / 3;
            for (int f = 0; f < n; ++f) {
                const std::size_t at = std::size_t(k) * n + f;
                c.out3[at] = worth(tv.pot(i, j, seat, kShover), f);
                c.outSplit3[at] = worth(tv.pot(i, j, seat, kShover | kCaller), f) - c.out3[at];
                c.outAllSplit3[at] = worth(tv.pot(i, j, seat, kShover | kCaller | kOvercaller), f) - c.out3[at];
            }
            c.overs[k] = OvercallSum(strategy({seat, j}));
        }
    }
}

const PushFoldGame::PayoutAfterCall& PushFoldGame::afterCall(PayoutSums& sums, int j, int fixed) const {
    PayoutSums::AfterCall& r = sums.rows[std::size_t(j) * kClasses + fixed];
    if (r.done) return r;
    r.done = true;
    const int n = players_, i = sums.shover, outsideFrom = sums.outsideFrom;
    const PayoutSums::Call& c = sums.calls[j];
    const int behind = c.behind;
    const bool exact = splitValues_ == SplitValues::Exact;
    // By share, the split rows stay 0 and every sum below is the share form's, to the bit.
    ClassVector pp, ee, s1{}, s2{}, s3{}, nn;
    // [k * 169 + v], given both hands: the chance that k overcalls, and that
    // he does and two or all three of the pot's players split it.
    thread_local std::vector<double> q, q2, q3;
    thread_local std::array<std::vector<const float*>, ClassRows::kTables> rowsOf;
    for (std::vector<const float*>& rows : rowsOf) rows.resize(kClasses);
    r.value.fill(0.0);
    r.outside.assign(std::max(0, j - outsideFrom), ClassVector{});
    r.noOvercall.assign(std::size_t(behind) * kClasses, 0.0);
    r.foldTail.assign(r.noOvercall.size(), 0.0);
    q.assign(r.noOvercall.size(), 0.0);
    q2.assign(r.noOvercall.size(), 0.0);
    q3.assign(r.noOvercall.size(), 0.0);
    nn.fill(1.0);
    const double* inverse = matchups_.inversePairRow(fixed);
    for (int k = 0; k < behind; ++k) {
        for (int v = 0; v < kClasses; ++v) r.noOvercall[std::size_t(v) * behind + k] = nn[v];
        if (!(exact ? c.overs[k].sum(*triples_, fixed, rowsOf, {pp.data(), ee.data(), s1.data(), s2.data(), s3.data()})
                    : c.overs[k].sum(*triples_, fixed, rowsOf[0], rowsOf[1], pp.data(), ee.data())))
            continue;
        const double lose = c.lose3[k], share = c.share3[k], split = c.split3[k], lostToSplit = c.lostToSplit3[k],
                     allSplit = c.allSplit3[k];
        for (int v = 0; v < kClasses; ++v)
            r.value[v] +=
                nn[v] * (lose * pp[v] + share * ee[v] + split * s1[v] + lostToSplit * s2[v] + allSplit * s3[v]);
        for (int f = outsideFrom; f < j; ++f) {
            if (f == i) continue;
            const std::size_t at = std::size_t(k) * n + f;
            const double w = c.out3[at], w2 = c.outSplit3[at], w3 = c.outAllSplit3[at];
            ClassVector& o = r.outside[f - outsideFrom];
            if (exact)
                for (int v = 0; v < kClasses; ++v) o[v] += nn[v] * (w * pp[v] + w2 * (s1[v] + s2[v]) + w3 * s3[v]);
            else
                for (int v = 0; v < kClasses; ++v) o[v] += nn[v] * w * pp[v];
        }
        double* qk = q.data() + std::size_t(k) * kClasses;
        double* q2k = q2.data() + std::size_t(k) * kClasses;
        double* q3k = q3.data() + std::size_t(k) * kClasses;
        for (int v = 0; v < kClasses; ++v) {
            qk[v] = pp[v] * inverse[v];
            q2k[v] = (s1[v] + s2[v]) * inverse[v];
            q3k[v] = s3[v] * inverse[v];
            nn[v] *= 1.0 - qk[v];
        }
    }
    const double* pair = matchups_.pairRow(fixed);
    const double* wins = matchups_.equityRow(fixed);
    const double* ties = matchups_.tieRow(fixed);
    for (int v = 0; v < kClasses; ++v) r.value[v] += nn[v] * (c.lose2 * pair[v] + c.share2 * wins[v] + c.tie2 * ties[v]);
    for (int f = outsideFrom; f < j; ++f) {
        if (f == i) continue;
        ClassVector& o = r.outside[f - outsideFrom];
        for (int v = 0; v < kClasses; ++v) o[v] += nn[v] * (c.out2[f] * pair[v] + c.split2[f] * ties[v]);
    }
    for (int k = 0; k < behind; ++k) {
        const int seat = j + 1 + k;
        for (int v = 0; v < kClasses; ++v) {
            double tail = c.out2[seat] + c.split2[seat] * ties[v] * inverse[v];
            for (int later = behind - 1; later > k; --later) {
                const std::size_t at = std::size_t(later) * kClasses + v, to = std::size_t(later) * n + seat;
                const double chance = q[at];
                tail = chance * c.out3[to] + q2[at] * c.outSplit3[to] + q3[at] * c.outAllSplit3[to] +
                       (1.0 - chance) * tail;
            }
            r.foldTail[std::size_t(v) * behind + k] = tail;
        }
    }
    return r;
}

void PushFoldGame::foldTails(int shover, int seat, int firstCaller,
                             const std::function<const ClassVector&(Decision)>& strategy, PayoutSums& sums,
                             const std::vector<int>& shoves, ClassVector& tail) const {
    const double alone = worth(terminal_->uncontested(shover), seat);
    for (int a : shoves) tail[a] = alone;
    for (int m = players_ - 1; m >= firstCaller; --m) {
        const ClassVector& call = strategy({m, -1});
        const std::vector<int> calls = support(call);
        for (int a : shoves) {
            const ClassVector& outside = afterCall(sums, m, a).outside[seat - sums.outsideFrom];
            const double* pair = matchups_.pairRow(a);
            double ends = 0, called = 0;
            for (int c : calls) {
                ends += call[c] * outside[c];
                called += call[c] * pair[c];
            }
            const double dealt = matchups_.dealt(a);
            tail[a] = ends / dealt + (1.0 - called / dealt) * tail[a];
        }
    }
}

SpotValues PushFoldGame::playUnderPayouts(int shover, StrategyProfile& profile, const Update& update,
                                          bool overcalls) const {
    const int n = players_, i = shover;
    const bool threeWay = triples_ && n - 1 - i >= 2;
    SpotValues out;
    out.shoverSeat = i;
    out.players = n;
    out.callers.resize(n - 1 - i);
    if (threeWay) out.overcalls.resize(std::size_t(n - 1 - i) * n);
    ClassVector ones;
    ones.fill(1.0);
    const auto strategy = [&](Decision d) -> ClassVector& { return decides(i, d.seat) ? profile.at(i, d) : ones; };
    const std::function<const ClassVector&(Decision)> read = [&](Decision d) -> const ClassVector& {
        return strategy(d);
    };
    // Reused from play to play: a wide spot's sums take tens of megabytes.
    thread_local PayoutSums sums;
    preparePayoutSums(i, read, i + 1, sums);
    ClassVector& push = profile.push(i);
    // Hand by hand for every caller in turn, as the chip sums are: one
    // hand's rows of the three-way table serve every caller from the core's
    // cache, where caller by caller they were read from memory again.
    for (int fixed = 0; fixed < kClasses; ++fixed)
        for (int j = i + 1; threeWay && j < n; ++j)
            if (push[fixed] != 0.0 || strategy({j, -1})[fixed] != 0.0) afterCall(sums, j, fixed);

    ClassVector together, equity;
    {
        ActionValues& v = out.shover;
        ClassVector noCall;  // share of the shover's hand that nobody has called yet
        noCall.fill(1.0);
        for (int j = i + 1; j < n; ++j) {
            const ClassVector& call = strategy({j, -1});
            for (int b : support(call)) {
                const ClassVector& value = afterCall(sums, j, b).value;
                for (int a = 0; a < kClasses; ++a) v.act[a] += noCall[a] * call[b] * value[a];
            }
            matchups_.accumulate(call, together, equity);
            for (int a = 0; a < kClasses; ++a) noCall[a] *= 1.0 - together[a] / matchups_.dealt(a);
        }
        const double alone = worth(terminal_->uncontested(i), i);
        for (int a = 0; a < kClasses; ++a) {
            v.act[a] += noCall[a] * matchups_.dealt(a) * alone;
            v.fold[a] = foldValues_[i] * matchups_.dealt(a);
            v.reach[a] = matchups_.dealt(a);
        }
        if (update) update({i, -1}, v, push);
    }

    ClassVector reaching = push;  // the shover's hands that nobody has called yet
    ClassVector tail{}, folded{};
    for (int j = i + 1; j < n; ++j) {
        const Decision d{j, -1};
        ActionValues& v = out.callers[j - i - 1];
        matchups_.accumulate(reaching, together, equity);
        v.reach = together;
        const std::vector<int> shoves = support(reaching);
        for (int a : shoves) {
            const ClassVector& value = afterCall(sums, j, a).value;
            for (int b = 0; b < kClasses; ++b) v.act[b] += reaching[a] * value[b];
        }
        // Folding leaves j what the seats behind him make of each shove hand.
        foldTails(i, j, j + 1, read, sums, shoves, tail);
        folded.fill(0.0);
        for (int a : shoves) folded[a] = reaching[a] * tail[a];
        matchups_.accumulate(folded, v.fold, equity);
        ClassVector& call = strategy(d);
        if (update && decides(i, j)) update(d, v, call);

        const int behind = threeWay ? n - 1 - j : 0;
        if (behind > 0 && overcalls) {
            // For each seat behind, from the weight of reaching his
            // overcall: his chance of meeting the two hands, his share of
            // the pot, his chances of splitting it with one of them, of
            // their splitting it and of all three splitting it; and, from
            // the weight times what folding leaves him, his fold sum.
            std::array<std::vector<ClassVector>, ClassRows::kTables> sumsOf;
            for (std::vector<ClassVector>& rows : sumsOf) rows.assign(behind, ClassVector{});
            std::vector<ClassVector> foldSum(behind, ClassVector{});
            const std::vector<int> calls = support(call);
            const TripleMatchups& t = *triples_;
            // Every pair (a, b) of a shove and a call hand, with its weights.
            const auto eachPair = [&](const auto& add) {
                for (int a : shoves) {
                    const PayoutSums::AfterCall& r = afterCall(sums, j, a);
                    for (int b : calls) {
                        const double pair = reaching[a] * call[b];
                        const double* no = r.noOvercall.data() + std::size_t(b) * behind;
                        const double* folds = r.foldTail.data() + std::size_t(b) * behind;
                        double* weights = add(a, b);
                        for (int k = 0; k < behind; ++k) {
                            weights[k] = pair * no[k];
                            weights[behind + k] = weights[k] * folds[k];
                        }
                    }
                }
            };
            if (splitValues_ == SplitValues::Exact) {
                ClassRows::TableBatch rows(behind, behind,
                                           {sumsOf[0].front().data(), sumsOf[1].front().data(),
                                            sumsOf[2].front().data(), sumsOf[3].front().data(),
                                            sumsOf[4].front().data()},
                                           foldSum.front().data());
                eachPair([&](int a, int b) {
                    return rows.add({t.probabilities(a, b), t.thirdShares(a, b), t.thirdSplits(a, b),
                                     t.othersSplits(a, b), t.allSplits(a, b)});
                });
                rows.flush();
            } else {
                // The chances' rows, then the fold sums' (in the chances'
                // rows too); the shares' rows, then rows left unread.
                std::vector<ClassVector> chances(2 * behind, ClassVector{}), shares(2 * behind, ClassVector{});
                ClassRows::Batch rows(2 * behind, chances.front().data(), shares.front().data());
                eachPair([&](int a, int b) { return rows.add(t.probabilities(a, b), t.thirdShares(a, b)); });
                rows.flush();
                for (int k = 0; k < behind; ++k) {
                    sumsOf[0][k] = chances[k];
                    sumsOf[1][k] = shares[k];
                    foldSum[k] = chances[behind + k];
                }
            }
            const std::vector<ClassVector>& reach = sumsOf[0];
            for (int k = 0; k < behind; ++k) {
                const int seat = j + 1 + k;
                constexpr unsigned kShover = TerminalValues::kShover, kCaller = TerminalValues::kCaller,
                                   kOvercaller = TerminalValues::kOvercaller;
                const auto worthOf = [&](unsigned winners) { return worth(terminal_->pot(i, j, seat, winners), seat); };
                const double lose = worthOf(kShover), share = worthOf(kOvercaller) - lose;
                const double split = worthOf(kShover | kOvercaller) - lose - share / 2;
                const double lostToSplit = worthOf(kShover | kCaller) - lose;
                const double allSplit = worthOf(kShover | kCaller | kOvercaller) - lose - share / 3;
                ActionValues& o = out.overcall(j, seat);
                for (int c = 0; c < kClasses; ++c) {
                    o.act[c] = lose * reach[k][c] + share * sumsOf[1][k][c] + split * sumsOf[2][k][c] +
                               lostToSplit * sumsOf[3][k][c] + allSplit * sumsOf[4][k][c];
                    o.fold[c] = foldSum[k][c];
                    o.reach[c] = reach[k][c];
                }
            }
            for (int seat = j + 1; seat < n; ++seat)
                if (update && decides(i, seat)) update({seat, j}, out.overcall(j, seat), strategy({seat, j}));
        }
        matchups_.accumulate(call, together, equity);
        for (int a = 0; a < kClasses; ++a) reaching[a] *= 1.0 - together[a] / matchups_.dealt(a);
    }
    return out;
}

double PushFoldGame::foldValue(int shover, const StrategyProfile& profile) const {
    if (!terminal_) return -posts_[shover];
    // From the big blind's walk back to the spot after the shover's: what
    // the seat ends with once the action folds round to each later spot.
    double value = worth(terminal_->uncontested(players_ - 1), shover);
    PayoutSums sums;
    ClassVector ones, tail{};
    ones.fill(1.0);
    for (int l = players_ - 2; l > shover; --l) {
        const std::function<const ClassVector&(Decision)> read = [&](Decision d) -> const ClassVector& {
            return decides(l, d.seat) ? profile.at(l, d) : ones;
        };
        const ClassVector& push = profile.push(l);
        preparePayoutSums(l, read, shover, sums);
        const std::vector<int> shoves = support(push);
        foldTails(l, shover, l + 1, read, sums, shoves, tail);
        double shoved = 0, rate = 0;
        for (int a : shoves) {
            shoved += push[a] * matchups_.dealt(a) * tail[a];
            rate += push[a] * matchups_.dealt(a);
        }
        value = shoved + (1.0 - rate) * value;
    }
    return value;
}

std::vector<double> PushFoldGame::foldValues(const StrategyProfile& profile) const {
    std::vector<double> out(std::max(players_ - 1, 0));
    for (int i = 0; i + 1 < players_; ++i) out[i] = foldValue(i, profile);
    return out;
}

}  // namespace engine
