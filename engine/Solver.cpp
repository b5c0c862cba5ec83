#include "Solver.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "DominanceRules.h"
#include "IndifferencePolish.h"

namespace engine {

namespace {

struct DecisionState {
    ClassVector actRegret{}, foldRegret{}, strategySum{};
};

// Under payouts with three players or more a spot's regrets may cycle (see
// SpotSolver). Heads-up, tournament equity is linear in chips and the game
// is chip EV's: it is solved as chip EV is, and its rows come out chip EV's.
bool cycles(const PushFoldGame& game) { return game.byPayouts() && game.players() > 2; }

double regretMatched(double act, double fold) {
    const double a = std::max(act, 0.0), f = std::max(fold, 0.0);
    return a + f > 0 ? a / (a + f) : 0.5;
}

// One shover's spot: its regrets, running average and current strategies.
// Where regrets may cycle the next strategy matches the regrets plus twice the
// regrets of the iteration just played, as a prediction of the next one's
// (predictive regret matching, with a longer step): in the three-way spots
// of a bubble or a satellite plain regret matching cycles, and the
// prediction damps it. On the 6-player bubble grid (1,205 situations) the
// situations short of the target were 586 plain (to 3,000 iterations), 475
// predicted once and 328 twice (to 1,000), with 522, 320 and 148 equilibria
// above 0.5 mBB; twice took 37 % of the plain solve's CPU time.
class SpotSolver {
public:
    SpotSolver(const PushFoldGame& game, int shover, StrategyProfile& current, const StrategyProfile* warm,
               int warmIterations)
        : game_(game), shover_(shover), current_(current), decisions_(game.decisions(shover)),
          states_(std::size_t(game.players()) * (game.players() + 1)), predictive_(cycles(game)) {
        if (!warm) {
            for (const Decision& d : decisions_) current_.at(shover, d).fill(0.5);
            return;
        }
        for (const Decision& d : decisions_) current_.at(shover, d) = warm->at(shover, Decision{d.seat, -1});
        // Each hand starts with `warmIterations` times its edge as the regret
        // of the action the warm strategy takes, so it moves only once its
        // regret for the other action outgrows that.
        const SpotValues v = game.values(shover, current_);
        for (const Decision& d : decisions_) {
            const ActionValues& av = v.at(d);
            DecisionState& st = state(d);
            const ClassVector& s = current_.at(shover, d);
            for (int h = 0; h < kClasses; ++h) {
                const double edge = warmIterations * std::abs(av.act[h] - av.fold[h]);
                (s[h] >= 0.5 ? st.actRegret[h] : st.foldRegret[h]) = edge;
            }
        }
        t_ = warmIterations;
        for (int k = 1; k <= warmIterations; ++k) weightSum_ += double(k) * k;
        for (const Decision& d : decisions_)
            for (int h = 0; h < kClasses; ++h) state(d).strategySum[h] = weightSum_ * current_.at(shover, d)[h];
    }

    void iterate() {
        ++t_;
        ++iterations_;
        const double t = t_;
        const double positive = std::pow(t, 1.5) / (std::pow(t, 1.5) + 1.0);
        const double weight = t * t;
        weightSum_ += weight;
        game_.play(shover_, current_, [&](Decision d, const ActionValues& v, ClassVector& s) {
            DecisionState& st = state(d);
            for (int h = 0; h < kClasses; ++h) {
                const double played = s[h] * v.act[h] + (1.0 - s[h]) * v.fold[h];
                const double actNow = v.act[h] - played, foldNow = v.fold[h] - played;
                double& ra = st.actRegret[h];
                double& rf = st.foldRegret[h];
                ra = ra * (ra > 0 ? positive : 0.5) + actNow;
                rf = rf * (rf > 0 ? positive : 0.5) + foldNow;
                st.strategySum[h] += weight * s[h];
                s[h] = predictive_ ? regretMatched(ra + 2 * actNow, rf + 2 * foldNow) : regretMatched(ra, rf);
            }
        });
    }

    // The average strategies; a seat that decides nothing acts with every hand.
    void writeAverage(StrategyProfile& average) const {
        for (int seat = shover_ + 1; seat < game_.players(); ++seat)
            if (!game_.decides(shover_, seat)) {
                average.call(shover_, seat).fill(1.0);
                for (int caller = shover_ + 1; caller < seat; ++caller) average.overcall(shover_, caller, seat).fill(1.0);
            }
        for (const Decision& d : decisions_) {
            ClassVector& out = average.at(shover_, d);
            const DecisionState& st = states_[key(d)];
            for (int h = 0; h < kClasses; ++h) out[h] = st.strategySum[h] / weightSum_;
        }
    }

    int iterations() const { return iterations_; }

private:
    std::size_t key(Decision d) const { return std::size_t(d.caller + 1) * game_.players() + d.seat; }
    DecisionState& state(Decision d) { return states_[key(d)]; }

    const PushFoldGame& game_;
    int shover_;
    StrategyProfile& current_;
    std::vector<Decision> decisions_;
    std::vector<DecisionState> states_;
    int t_ = 0;
    int iterations_ = 0;
    double weightSum_ = 0;
    bool predictive_;
};

// One run of a spot's iterations to the target or the cap, its average
// written into `average`, with its values and largest seat gain there.
struct Attempt {
    SpotValues values;
    double gain = 0;
    int iterations = 0;
    bool converged = false;
};

Attempt iterate(const PushFoldGame& game, int shover, const StrategyProfile* warm, StrategyProfile& average,
                const SolverOptions& options) {
    StrategyProfile current(game.players());
    SpotSolver solver(game, shover, current, warm, options.warmIterations);
    const bool cycling = cycles(game);
    const int cap = cycling ? options.payoutMaxIterations : options.maxIterations;
    const std::vector<Decision> rows = StrategyProfile::spotRows(game.players(), shover);
    // Where regrets cycle the average's gain goes down and up again: the
    // lowest one met is kept, and the spot stops once the gain has not
    // fallen by a tenth for payoutStall iterations.
    Attempt a, best;
    std::vector<ClassVector> bestRows;
    double mark = 0;
    int markedAt = 0;
    while (true) {
        for (int k = 0; k < options.checkEvery; ++k) solver.iterate();
        solver.writeAverage(average);
        a.values = game.values(shover, average);
        const std::vector<double> g = game.spotGains(shover, average, a.values);
        a.gain = *std::max_element(g.begin(), g.end());
        if (a.gain <= (cycling ? options.payoutTarget : options.target)) {
            a.converged = true;
            break;
        }
        if (cycling) {
            if (bestRows.empty() || a.gain < best.gain) {
                best = a;
                bestRows.clear();
                for (const Decision& d : rows) bestRows.push_back(average.at(shover, d));
            }
            if (markedAt == 0 || a.gain < 0.9 * mark) {
                mark = a.gain;
                markedAt = solver.iterations();
            }
            if (solver.iterations() - markedAt >= options.payoutStall) break;
        }
        if (solver.iterations() >= cap) break;
    }
    if (!a.converged && !bestRows.empty() && best.gain < a.gain) {
        for (std::size_t r = 0; r < rows.size(); ++r) average.at(shover, rows[r]) = bestRows[r];
        a.values = std::move(best.values);
        a.gain = best.gain;
    }
    a.iterations = solver.iterations();
    return a;
}

}  // namespace

SolveResult::SolveResult(int players)
    : average(players), byValue(players), ranges(players), bySpot(std::size_t(std::max(players - 1, 0))),
      foldValues(bySpot.size(), 0.0) {}

void SolveResult::copySpot(int shover, const SolveResult& from, int fromShover) {
    const int shift = shover - fromShover;
    for (const Decision& d : StrategyProfile::spotRows(from.average.players(), fromShover)) {
        const Decision to{d.seat + shift, d.caller < 0 ? -1 : d.caller + shift};
        average.at(shover, to) = from.average.at(fromShover, d);
        byValue.at(shover, to) = from.byValue.at(fromShover, d);
        ranges.at(shover, to) = from.ranges.at(fromShover, d);
    }
    bySpot[shover] = from.bySpot[fromShover];
    foldValues[shover] = from.foldValues[fromShover];
}

PushFoldGame Solver::withFoldValues(const PushFoldGame& game, const SolveResult& r) {
    PushFoldGame g = game;
    g.setFoldValues(r.foldValues);
    return g;
}

Solver::Solver(const PushFoldGame& game, SolverOptions options) : game_(game), options_(options) {}

SolveResult Solver::solve(const StrategyProfile* warmStart) const {
    SolveResult result(game_.players());
    if (game_.byPayouts())
        for (int i = game_.players() - 2; i >= 0; --i) solveSpot(i, warmStart, result);
    else
        for (int i = 0; i + 1 < game_.players(); ++i) solveSpot(i, warmStart, result);
    rebalance(result);
    summarise(result);
    settle(result);
    return result;
}

void Solver::solveSpot(int shover, const StrategyProfile* warmStart, SolveResult& into) const {
    if (game_.byPayouts()) into.foldValues[shover] = game_.foldValue(shover, into.average);
    const PushFoldGame game = withFoldValues(game_, into);
    const int n = game.players();
    SpotRecord& record = into.bySpot[shover];
    Attempt a = iterate(game, shover, warmStart, into.average, options_);
    record.iterations = a.iterations;
    if (warmStart && cycles(game) && !a.converged && a.gain > options_.restartGain) {
        StrategyProfile cold = into.average;
        Attempt c = iterate(game, shover, nullptr, cold, options_);
        record.iterations += c.iterations;
        if (c.gain < a.gain) {
            for (const Decision& d : StrategyProfile::spotRows(n, shover)) into.average.at(shover, d) = cold.at(shover, d);
            a = std::move(c);
        }
    }
    record.converged = a.converged;
    record.clear = options_.pure.clear;
    // The pure ranges by value against the spot's average, then searched from there.
    const auto shipFrom = [&](const SpotValues& v, StrategyProfile& byValue, StrategyProfile& ranges) {
        for (const Decision& d : StrategyProfile::spotRows(n, shover))
            byValue.setRange(shover, d, into.average.range(shover, d));
        for (const Decision& d : game.decisions(shover))
            byValue.setRange(shover, d, v.at(d).bestResponse(into.average.at(shover, d)));
        for (const Decision& d : StrategyProfile::spotRows(n, shover)) ranges.at(shover, d) = byValue.at(shover, d);
        return PureRangeSearch(game, shover, options_.pure).improve(ranges, &into.average, warmStart);
    };
    PureRangeSearch::Result p = shipFrom(a.values, into.byValue, into.ranges);
    const bool far = cycles(game) && !a.converged && a.gain > options_.restartGain;
    bool polishKept = false;
    if (far) {
        // Where the regrets circle far from an equilibrium, the mixed hands
        // solved for indifference may come nearer one than the average or
        // the pure ranges; the pure ranges are searched from there too, and
        // the better end is shipped.
        StrategyProfile polished = into.average;
        const IndifferencePolish::Result r = IndifferencePolish(game, shover).improve(polished, a.gain);
        if (r.improved && r.gain < p.gain) {
            polishKept = true;
            for (const Decision& d : StrategyProfile::spotRows(n, shover)) into.average.at(shover, d) = polished.at(shover, d);
            StrategyProfile byValue = into.byValue, ranges = into.ranges;
            const PureRangeSearch::Result q = shipFrom(game.values(shover, into.average), byValue, ranges);
            for (const Decision& d : StrategyProfile::spotRows(n, shover)) into.byValue.at(shover, d) = byValue.at(shover, d);
            if (q.gain < p.gain) {
                p = q;
                for (const Decision& d : StrategyProfile::spotRows(n, shover)) into.ranges.at(shover, d) = ranges.at(shover, d);
            }
        }
    }
    record.equilibrium = p.equilibrium;
    record.cycled = p.cycled;
    record.gain = p.gain;
    // Where the average stays far from an equilibrium from either start and
    // the pure ranges found are nearer one, they are the spot's equilibrium.
    if (far && !polishKept && p.gain < a.gain)
        for (const Decision& d : StrategyProfile::spotRows(n, shover))
            into.average.setRange(shover, d, into.ranges.range(shover, d));
}

namespace {

// Every seat's whole-hand gain at each table made of the spots from a first
// one on: a seat's gain in each spot it plays there, times the spot's reach.
class SeatTotals {
public:
    SeatTotals(const PushFoldGame& game, const std::vector<int>& firstSpots)
        : game_(&game), firstSpots_(firstSpots), gains_(std::size_t(game.players() - 1)),
          rates_(gains_.size()) {}

    void measure(const StrategyProfile& p) {
        for (int j = 0; j < spots(); ++j) measure(p, j);
    }
    void measure(const StrategyProfile& p, int spot) {
        gains_[spot] = game_->spotGains(spot, p);
        rates_[spot] = game_->shoveRate(spot, p);
    }
    int spots() const { return int(gains_.size()); }
    double largest(int spot) const { return *std::max_element(gains_[spot].begin(), gains_[spot].end()); }
    int tables() const { return int(firstSpots_.size()); }
    int first(int table) const { return firstSpots_[table]; }
    double reach(int table, int spot) const {
        double r = 1;
        for (int l = first(table); l < spot; ++l) r *= 1.0 - rates_[l];
        return r;
    }
    double total(int table, int seat) const {
        double sum = 0;
        for (int j = first(table); j <= std::min(seat, spots() - 1); ++j) sum += reach(table, j) * gains_[j][seat - j];
        return sum;
    }
    double worst() const {
        double w = 0;
        for (int t = 0; t < tables(); ++t)
            for (int seat = first(t); seat < game_->players(); ++seat) w = std::max(w, total(t, seat));
        return w;
    }
    // What the seats of `spot` lose elsewhere, at each table that plays it.
    SeatLoads loads(int spot, double goal) const {
        SeatLoads out;
        out.goal = goal;
        for (int t = 0; t < tables(); ++t) {
            if (first(t) > spot) continue;
            SeatLoads::Table& table = out.tables.emplace_back();
            table.reach = reach(t, spot);
            for (int k = 0; k < int(gains_[spot].size()); ++k)
                table.elsewhere.push_back(total(t, spot + k) - table.reach * gains_[spot][k]);
        }
        return out;
    }
    bool overloaded(int spot, double goal) const {
        for (int t = 0; t < tables(); ++t)
            if (first(t) <= spot)
                for (int k = 0; k < int(gains_[spot].size()); ++k)
                    if (total(t, spot + k) > goal) return true;
        return false;
    }

private:
    const PushFoldGame* game_;
    std::vector<int> firstSpots_;
    std::vector<std::vector<double>> gains_;
    std::vector<double> rates_;
};

}  // namespace

bool Solver::rebalance(SolveResult& result) const {
    constexpr int kPasses = 4;
    // No seat can lose more than every spot's largest gain together, and
    // that alone settles nearly every situation without playing a spot.
    double most = 0;
    for (const SpotRecord& s : result.bySpot) most += s.gain;
    if (most <= options_.bound) return false;
    const PushFoldGame game = withFoldValues(game_, result);
    const int spots = game.players() - 1;
    // Without an ante a spot is every smaller table's too, in chips; not under payouts.
    const bool shared = game.ante() == 0 && !game.byPayouts();
    std::vector<int> firstSpots{0};
    for (int f = 1; shared && f < spots; ++f) firstSpots.push_back(f);
    SeatTotals totals(game, firstSpots);
    totals.measure(result.ranges);
    double worst = totals.worst();
    const int headsUp = spots - 1;
    const bool keepHeadsUp = shared || spots == 1;
    bool changed = false;
    for (int pass = 0; pass < kPasses && worst > options_.bound; ++pass) {
        bool better = false;
        for (int spot = 0; spot < totals.spots() && worst > options_.bound; ++spot) {
            if ((keepHeadsUp && spot == headsUp) || !totals.overloaded(spot, options_.bound)) continue;
            StrategyProfile trial = result.ranges;
            PureRangeSearch(game, spot, options_.pure).rebalance(trial, totals.loads(spot, options_.bound), &result.average);
            SeatTotals tried = totals;
            tried.measure(trial, spot);
            if (const double w = tried.worst(); w < worst) {
                worst = w;
                totals = std::move(tried);
                result.ranges = std::move(trial);
                result.bySpot[spot].equilibrium = false;
                result.bySpot[spot].gain = totals.largest(spot);
                better = changed = true;
            }
        }
        if (!better) break;
    }
    return changed;
}

void Solver::summarise(SolveResult& result) const {
    const PushFoldGame game = withFoldValues(game_, result);
    const int n = game.players();
    const int spots = n - 1;
    result.spots = spots;
    result.iterations = 0;
    result.converged = true;
    result.pureSpots = result.cycledSpots = 0;
    for (const SpotRecord& s : result.bySpot) {
        result.iterations = std::max(result.iterations, s.iterations);
        result.converged = result.converged && s.converged;
        result.pureSpots += s.equilibrium;
        result.cycledSpots += s.cycled;
    }
    result.mixed = game.exploitability(result.average);
    result.pure = game.exploitability(result.shipped());

    std::vector<double> loss(n, 0.0);
    for (int i = 0; i < spots; ++i) {
        const SpotValues v = game.values(i, result.average);
        const double r = game.reach(i, result.average);
        for (const Decision& d : game.decisions(i)) {
            const ActionValues& av = v.at(d);
            const ClassVector& mixed = result.average.at(i, d);
            const ClassVector& pure = result.shipped().at(i, d);
            for (int h = 0; h < kClasses; ++h) loss[d.seat] += r * (mixed[h] - pure[h]) * (av.act[h] - av.fold[h]);
        }
    }
    result.rangeLoss = std::max(0.0, *std::max_element(loss.begin(), loss.end()));
}

namespace {
// Rounds of the last settling pass per spot. On the bubble grid, 8 players
// at ante 12.5 %, 24.4 BB came within the bound only in the third round of
// its second spot (0.5349 mBB after one round of each spot, 0.4890 then).
constexpr int kSettleRounds = 3;
}  // namespace

bool Solver::settle(SolveResult& result) const {
    if (!cycles(game_) || result.mixed.seat <= options_.bound) return false;
    const int n = game_.players();
    const auto largest = [](const std::vector<double>& gains) { return *std::max_element(gains.begin(), gains.end()); };
    const auto spotGain = [&](const SolveResult& r, int spot, const StrategyProfile& p) {
        return largest(withFoldValues(game_, r).spotGains(spot, p));
    };
    // `r` with `candidate`'s rows of `spot` as its equilibrium, summarised.
    const auto replaced = [&](const SolveResult& r, int spot, const StrategyProfile& candidate) {
        SolveResult trial = r;
        for (const Decision& d : StrategyProfile::spotRows(n, spot)) trial.average.at(spot, d) = candidate.at(spot, d);
        // A shover's fold is worth what the later spots give him.
        for (int earlier = spot - 1; earlier >= 0; --earlier)
            trial.foldValues[earlier] = game_.foldValue(earlier, trial.average);
        summarise(trial);
        return trial;
    };
    // The shipped ranges' figure moves too, with the fold values it is
    // measured by: a nearer equilibrium measures them more truly, so it does
    // not decide.
    bool changed = false;
    const auto keep = [&](SolveResult&& trial) {
        if (trial.mixed.seat >= result.mixed.seat) return false;
        result = std::move(trial);
        return changed = true;
    };
    const auto past = [&] { return result.mixed.seat > options_.bound; };
    for (int spot = n - 2; spot >= 0 && past(); --spot)
        if (spotGain(result, spot, result.ranges) < spotGain(result, spot, result.average))
            keep(replaced(result, spot, result.ranges));
    for (int spot = n - 2; spot >= 0 && past(); --spot) {
        if (spotGain(result, spot, result.average) < options_.restartGain) continue;
        SolveResult again = result;
        solveSpot(spot, &result.ranges, again);
        keep(replaced(result, spot, again.average));
    }
    // Where that leaves the situation past the bound, its spots are solved
    // again from the last back, as solve() goes, each with more ways to an
    // equilibrium: solved for indifference at other slopes, also with the
    // hands played against their margin (pure ranges standing for an
    // equilibrium mix nothing), and solved again without the stall. Each
    // takes the one nearest an equilibrium for the spot alone: a spot's
    // better equilibrium can raise an earlier shover's gain through his fold
    // value until his own spot is solved again, so the situation's figure
    // is kept wherever it is lowest on the way.
    if (!past()) return changed;
    SolverOptions unstalled = options_;
    unstalled.payoutStall = unstalled.payoutMaxIterations;
    SolveResult walk = result;
    for (int spot = n - 2; spot >= 0 && past(); --spot) {
        // Each end is a start for the next round, while the spot's gain falls by a tenth.
        for (int round = 0; round < kSettleRounds; ++round) {
            const PushFoldGame game = withFoldValues(game_, walk);
            const double gain = largest(game.spotGains(spot, walk.average));
            if (gain < options_.restartGain) break;
            std::vector<StrategyProfile> candidates;
            for (const bool againstMargin : {false, true})
                for (const double kappa : {20.0, 50.0, 200.0, 1000.0}) {
                    StrategyProfile polished = walk.average;
                    IndifferencePolishOptions o;
                    o.kappa = kappa;
                    o.againstMargin = againstMargin;
                    if (IndifferencePolish(game, spot, o).improve(polished, gain).improved)
                        candidates.push_back(std::move(polished));
                }
            SolveResult again = walk;
            Solver(game_, unstalled).solveSpot(spot, &walk.ranges, again);
            candidates.push_back(std::move(again.average));
            const StrategyProfile* nearest = nullptr;
            double nearestGain = 0.9 * gain;
            for (const StrategyProfile& c : candidates)
                if (const double g = largest(game.spotGains(spot, c)); g < nearestGain) {
                    nearest = &c;
                    nearestGain = g;
                }
            if (!nearest) break;
            walk = replaced(walk, spot, *nearest);
            keep(SolveResult(walk));
        }
    }
    return changed;
}

namespace {
// Rounds of mixRanges() per spot, while the spot's gain falls by a tenth.
constexpr int kMixRounds = 3;
constexpr double kNearlyPure = 0.05;

// Ships `from`'s rows of one spot in `r`, in whole percents (as the app
// shows them) and pulled down to the dominance rules, each hand that would
// play always or never, or within `nearlyPure` of it, played as its range
// text does: the texts stay as they are, and only the hands shown as mixes
// play otherwise. False where that breaks the dominance rules.
bool shipSpot(SolveResult& r, int spot, const StrategyProfile& from, double nearlyPure) {
    if (!r.played) r.played = r.ranges;
    bool rules = true;
    for (const Decision& d : StrategyProfile::spotRows(r.ranges.players(), spot)) {
        ClassVector& row = r.played->at(spot, d);
        const ClassVector& pure = r.ranges.at(spot, d);
        for (int h = 0; h < kClasses; ++h) {
            const double f = std::round(from.at(spot, d)[h] * 100) / 100;
            row[h] = std::min(f, 1 - f) <= nearlyPure ? pure[h] : f;
        }
        DominanceRules::pullDown(row);
        for (int h = 0; h < kClasses; ++h) rules = rules && (row[h] == pure[h] || (row[h] > 0 && row[h] < 1));
    }
    if (r.played == r.ranges) r.played.reset();
    return rules;
}
}  // namespace

bool Solver::mixRanges(SolveResult& result) const {
    const double cap = 2 * options_.bound;
    if (!cycles(game_) || result.pure.seat <= cap) return false;
    const int n = game_.players();
    // The ranges' figure is measured with the equilibrium's fold values,
    // which the shipped ranges do not move.
    const PushFoldGame game = withFoldValues(game_, result);
    const auto spotGain = [&](const StrategyProfile& p, int spot) {
        const std::vector<double> gains = game.spotGains(spot, p);
        return *std::max_element(gains.begin(), gains.end());
    };
    // From the last spot back, each spot takes the mix nearest an
    // equilibrium for itself; a spot's better mix can raise an earlier seat's
    // gain until that seat's own spot has been mixed too, so the situation
    // is kept wherever its figure is lowest on the way.
    bool changed = false;
    SolveResult walk = result;
    for (int spot = n - 2; spot >= 0 && result.pure.seat > cap; --spot)
        for (int round = 0; round < kMixRounds; ++round) {
            const StrategyProfile& shipped = walk.shipped();
            const double gain = spotGain(shipped, spot);
            std::optional<SolveResult> nearest;
            double nearestGain = 0.9 * gain;
            for (const double kappa : {20.0, 50.0, 200.0, 1000.0}) {
                StrategyProfile mixed = shipped;
                IndifferencePolishOptions o;
                o.kappa = kappa;
                o.againstMargin = true;
                if (!IndifferencePolish(game, spot, o).improve(mixed, gain).improved) continue;
                SolveResult trial = walk;
                if (!shipSpot(trial, spot, mixed, 0)) continue;
                if (const double g = spotGain(trial.shipped(), spot); g < nearestGain) {
                    nearestGain = g;
                    nearest = std::move(trial);
                }
            }
            if (!nearest) break;
            walk = std::move(*nearest);
            summarise(walk);
            if (walk.pure.seat < result.pure.seat) {
                result = walk;
                changed = true;
            }
        }
    // Where the seat past the cap gains a little in several spots, no one
    // spot's mix lowers it enough: there the spots play the equilibrium's
    // own mixes, one by one from the last back wherever that lowers the
    // figure, then all at once if it is still past, each rounded to whole
    // percents and the nearly pure ones (within kNearlyPure of a side, and
    // last within 0.01) played as the range does.
    const auto keepIfLower = [&](SolveResult&& trial) {
        if (!trial.played) return;
        summarise(trial);
        if (trial.pure.seat >= result.pure.seat) return;
        result = std::move(trial);
        changed = true;
    };
    for (int spot = n - 2; spot >= 0 && result.pure.seat > cap; --spot) {
        SolveResult trial = result;
        if (shipSpot(trial, spot, result.average, kNearlyPure)) keepIfLower(std::move(trial));
    }
    for (const double nearlyPure : {kNearlyPure, 0.01}) {
        if (result.pure.seat <= cap) break;
        SolveResult trial = result;
        bool rules = true;
        for (int spot = n - 2; spot >= 0; --spot) rules = shipSpot(trial, spot, result.average, nearlyPure) && rules;
        if (rules) keepIfLower(std::move(trial));
    }
    return changed;
}

}  // namespace engine
