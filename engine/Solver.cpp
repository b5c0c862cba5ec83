#include "Solver.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct SeatState {
    ClassVector actRegret{}, foldRegret{}, strategySum{};
};

double regretMatched(double act, double fold) {
    const double a = std::max(act, 0.0), f = std::max(fold, 0.0);
    return a + f > 0 ? a / (a + f) : 0.5;
}

// One shover's spot: its regrets, running average and current strategies.
class SpotSolver {
public:
    SpotSolver(const PushFoldGame& game, int shover, StrategyProfile& current, const StrategyProfile* warm,
               int warmIterations)
        : game_(game), shover_(shover), current_(current), seats_(game.players()) {
        if (!warm) {
            for (int seat = shover; seat < game.players(); ++seat) strategy(seat).fill(0.5);
            return;
        }
        for (int seat = shover; seat < game.players(); ++seat) strategy(seat) = pick(*warm, seat);
        // The warm strategy stays as it is until the regrets of the hands it
        // misplays outgrow a few iterations' worth of what it gains elsewhere.
        const SpotValues v = game.values(shover, current_);
        for (int seat = shover; seat < game.players(); ++seat) {
            if (!game.decides(shover, seat)) continue;
            const ActionValues& av = seat == shover ? v.shover : v.callers[seat - shover - 1];
            SeatState& st = seats_[seat];
            const ClassVector& s = strategy(seat);
            for (int h = 0; h < kClasses; ++h) {
                const double edge = warmIterations * std::abs(av.act[h] - av.fold[h]);
                (s[h] >= 0.5 ? st.actRegret[h] : st.foldRegret[h]) = edge;
            }
        }
        t_ = warmIterations;
        for (int k = 1; k <= warmIterations; ++k) weightSum_ += double(k) * k;
        for (int seat = shover; seat < game.players(); ++seat)
            for (int h = 0; h < kClasses; ++h) seats_[seat].strategySum[h] = weightSum_ * strategy(seat)[h];
    }

    void iterate() {
        ++t_;
        ++iterations_;
        const double t = t_;
        const double positive = std::pow(t, 1.5) / (std::pow(t, 1.5) + 1.0);
        const double weight = t * t;
        weightSum_ += weight;
        game_.play(shover_, current_, [&](int seat, const ActionValues& v, ClassVector& s) {
            SeatState& st = seats_[seat];
            for (int h = 0; h < kClasses; ++h) {
                const double played = s[h] * v.act[h] + (1.0 - s[h]) * v.fold[h];
                double& ra = st.actRegret[h];
                double& rf = st.foldRegret[h];
                ra = ra * (ra > 0 ? positive : 0.5) + (v.act[h] - played);
                rf = rf * (rf > 0 ? positive : 0.5) + (v.fold[h] - played);
                st.strategySum[h] += weight * s[h];
                s[h] = regretMatched(ra, rf);
            }
        });
    }

    void writeAverage(StrategyProfile& average) const {
        for (int seat = shover_; seat < game_.players(); ++seat) {
            ClassVector& out = seat == shover_ ? average.push(shover_) : average.call(shover_, seat);
            if (!game_.decides(shover_, seat)) {
                out.fill(seat == shover_ ? 0.0 : 1.0);
                continue;
            }
            for (int h = 0; h < kClasses; ++h) out[h] = seats_[seat].strategySum[h] / weightSum_;
        }
    }

    int iterations() const { return iterations_; }

private:
    ClassVector& strategy(int seat) { return seat == shover_ ? current_.push(shover_) : current_.call(shover_, seat); }
    const ClassVector& pick(const StrategyProfile& p, int seat) const {
        return seat == shover_ ? p.push(shover_) : p.call(shover_, seat);
    }

    const PushFoldGame& game_;
    int shover_;
    StrategyProfile& current_;
    std::vector<SeatState> seats_;
    int t_ = 0;
    int iterations_ = 0;
    double weightSum_ = 0;
};

}  // namespace

Solver::Solver(const PushFoldGame& game, SolverOptions options) : game_(game), options_(options) {}

SolveResult Solver::solve(const StrategyProfile* warmStart) const {
    const int n = game_.players();
    const int spots = n - 1;
    StrategyProfile current(n);
    std::vector<SpotSolver> solvers;
    solvers.reserve(spots);
    for (int i = 0; i < spots; ++i) solvers.emplace_back(game_, i, current, warmStart, options_.warmIterations);

    // How many spots each seat decides in: its share of the target per spot.
    std::vector<int> decisions(n, 0);
    for (int i = 0; i < spots; ++i)
        for (int seat = i; seat < n; ++seat) decisions[seat] += game_.decides(i, seat);

    SolveResult result;
    result.average = StrategyProfile(n);
    std::vector<std::vector<double>> gains(spots);
    std::vector<bool> working(spots, true);
    for (int i = 0; i < spots; ++i) solvers[i].writeAverage(result.average);
    // A spot needs more iterations while a seat's gain in it is above the
    // target, or above the seat's share of the target once weighted by how
    // often the spot is reached.
    const auto tooLarge = [&](const std::vector<double>& g, int i, double reach, double target) {
        for (int k = 0; k < int(g.size()); ++k) {
            const int seat = i + k;
            if (g[k] > target || (decisions[seat] && reach * g[k] > target / decisions[seat])) return true;
        }
        return false;
    };
    while (true) {
        for (int i = 0; i < spots; ++i) {
            if (!working[i]) continue;
            for (int k = 0; k < options_.checkEvery; ++k) solvers[i].iterate();
            solvers[i].writeAverage(result.average);
            gains[i] = game_.spotGains(i, result.average);
        }
        bool any = false;
        for (int i = 0; i < spots; ++i) {
            const bool needs = tooLarge(gains[i], i, game_.reach(i, result.average), options_.target);
            working[i] = needs;
            any = any || needs;
        }
        int most = 0;
        for (const SpotSolver& s : solvers) most = std::max(most, s.iterations());
        result.iterations = most;
        if (!any) {
            result.converged = true;
            break;
        }
        if (most >= options_.maxIterations) break;
    }
    result.ranges = result.average.rounded();
    result.mixed = game_.exploitability(result.average);
    result.pure = game_.exploitability(result.ranges);
    std::vector<double> loss(n, 0.0);
    for (int i = 0; i < spots; ++i) {
        const SpotValues v = game_.values(i, result.average);
        const double r = game_.reach(i, result.average);
        for (int seat = i; seat < n; ++seat) {
            if (!game_.decides(i, seat)) continue;
            const ActionValues& av = seat == i ? v.shover : v.callers[seat - i - 1];
            const ClassVector& mixed = seat == i ? result.average.push(i) : result.average.call(i, seat);
            const ClassVector& pure = seat == i ? result.ranges.push(i) : result.ranges.call(i, seat);
            for (int h = 0; h < kClasses; ++h) loss[seat] += r * (mixed[h] - pure[h]) * (av.act[h] - av.fold[h]);
        }
    }
    result.rangeLoss = std::max(0.0, *std::max_element(loss.begin(), loss.end()));
    return result;
}

}  // namespace engine
