/*
 * Searches for better shove and call frequencies in one shover's spot. improve() gathers the hands
 * to solve for, measures how each frequency moves every margin, then repeats a cycle of solving
 * for a step, playing it and judging it. Two results are tracked apart: the search's own point,
 * which moves when the squared residual falls, and the caller's profile, which is overwritten when
 * the largest seat gain falls. A step may therefore pass one test and fail the other.
 */
#include "IndifferencePolish.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// One unknown of the system. Its position in the list is its row and column in every matrix and
// vector below, so the list must not change once built.
struct MixedHand {
    Decision d;
    int hand;
};

// Solves a x = b for a symmetric positive definite n x n matrix (row major), by Cholesky.
bool solveSymmetric(std::vector<double> a, std::vector<double> b, int n, std::vector<double>& x) {
    // The factor overwrites the lower triangle, and the upper one is not read. For a = [4 2; 2 5]
    // and b = (8, 12) the factor is 2, 1, 2, the forward pass gives (4, 4) and the backward pass x
    // = (1, 2).
    for (int c = 0; c < n; ++c) {
        double diagonal = a[std::size_t(c) * n + c];
        for (int k = 0; k < c; ++k) diagonal -= a[std::size_t(c) * n + k] * a[std::size_t(c) * n + k];
        // Negated so that a NaN is refused along with zero and negative pivots; x is then left
        // untouched.
        if (!(diagonal > 0)) return false;
        const double root = std::sqrt(diagonal);
        a[std::size_t(c) * n + c] = root;
        for (int r = c + 1; r < n; ++r) {
            double v = a[std::size_t(r) * n + c];
            for (int k = 0; k < c; ++k) v -= a[std::size_t(r) * n + k] * a[std::size_t(c) * n + k];
            a[std::size_t(r) * n + c] = v / root;
        }
    }
    for (int r = 0; r < n; ++r) {
        double v = b[r];
        for (int k = 0; k < r; ++k) v -= a[std::size_t(r) * n + k] * b[k];
        b[r] = v / a[std::size_t(r) * n + r];
    }
    // The transposed factor is needed here, so the stored triangle is read down column r instead
    // of along a row.
    for (int r = n - 1; r >= 0; --r) {
        double v = b[r];
        for (int k = r + 1; k < n; ++k) v -= a[std::size_t(k) * n + r] * b[k];
        b[r] = v / a[std::size_t(r) * n + r];
    }
    x = std::move(b);
    return true;
}

double squared(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x * x;
    return s;
}

}  // namespace

// The game is held by reference and must outlive this object; the options are copied.
IndifferencePolish::IndifferencePolish(const PushFoldGame& game, int shover, IndifferencePolishOptions options)
    : game_(game), shover_(shover), options_(options) {}

IndifferencePolish::Result IndifferencePolish::improve(StrategyProfile& profile, double gain) const {
    const int i = shover_;
    Result result;
    result.gain = gain;

    SpotValues values = game_.callValues(i, profile);
    ++result.plays;
    std::vector<MixedHand> mixed;
    for (const Decision& d : game_.decisions(i)) {
        if (d.caller >= 0) continue;
        const ClassVector& s = profile.at(i, d);
        const ActionValues& av = values.at(d);
        for (int h = 0; h < kClasses; ++h) {
            if (!av.matters(h)) continue;
            const bool between = s[h] > options_.mixed && s[h] < 1.0 - options_.mixed;
            const double m = av.act[h] - av.fold[h];
            // Only the margin's sign counts here, so it is not divided by the reach. A hand played
            // at 0.3 with a positive margin qualifies; one at exactly 0.5 is treated as acting and
            // needs a negative margin.
            const bool against = options_.againstMargin && (s[h] < 0.5 ? m > 0 : m < 0);
            if (between || against) mixed.push_back({d, h});
        }
    }
    const int n = int(mixed.size());
    if (n == 0) return result;

    const auto margins = [&](const SpotValues& v) {
        std::vector<double> m(n);
        for (int r = 0; r < n; ++r) {
            const ActionValues& av = v.at(mixed[r].d);
            const int h = mixed[r].hand;
            m[r] = (av.act[h] - av.fold[h]) / av.reach[h];
        }
        return m;
    };
    const auto frequencies = [&](const StrategyProfile& p) {
        std::vector<double> x(n);
        for (int r = 0; r < n; ++r) x[r] = p.at(i, mixed[r].d)[mixed[r].hand];
        return x;
    };
    // The projected margins, and which hands' projections are inside (0, 1).
    const auto projected = [&](const std::vector<double>& x, const std::vector<double>& m, std::vector<char>& inside) {
        std::vector<double> f(n);
        inside.resize(n);
        for (int r = 0; r < n; ++r) {
            // With kappa 200, x = 0.4 and m = 0.001 give y = 0.6, inside, and a residual of -0.2.
            // With m = 0.01, y = 2.4 is clamped to 1 and the residual is -0.6.
            const double y = x[r] + options_.kappa * m[r];
            inside[r] = y > 0.0 && y < 1.0;
            f[r] = x[r] - std::clamp(y, 0.0, 1.0);
        }
        return f;
    };

    StrategyProfile current = profile;
    std::vector<double> x = frequencies(current), m = margins(values);
    // The margins' Jacobian, column by column. A decision's act and fold
    // values and its reach are each linear in any one frequency of another
    // decision, so a margin is a ratio of two linear functions of it, and a
    // step of 0.01 gives its derivative closely.
    std::vector<double> jm(std::size_t(n) * n);
    for (int c = 0; c < n; ++c) {
        // A fresh copy for each column, so that every difference is taken against the same
        // unshifted margins m.
        StrategyProfile q = current;
        double& v = q.at(i, mixed[c].d)[mixed[c].hand];
        // Stepping towards the middle keeps the frequency within 0 and 1: 0.995 is tried at 0.985.
        const double delta = v < 0.5 ? 0.01 : -0.01;
        v += delta;
        const std::vector<double> mq = margins(game_.callValues(i, q));
        ++result.plays;
        for (int r = 0; r < n; ++r) jm[std::size_t(r) * n + c] = (mq[r] - m[r]) / delta;
    }

    std::vector<char> inside;
    std::vector<double> f = projected(x, m, inside);
    double lambda = 1e-3;
    std::vector<double> jf(std::size_t(n) * n), normal(std::size_t(n) * n), rhs(n), step;
    for (int s = 0; s < options_.steps; ++s) {
        // The projection's Jacobian: a row of the identity where the
        // projection is clamped, minus kappa times the margins' row inside.
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                jf[std::size_t(r) * n + c] = inside[r] ? -options_.kappa * jm[std::size_t(r) * n + c] : (r == c ? 1.0 : 0.0);
        std::fill(normal.begin(), normal.end(), 0.0);
        std::fill(rhs.begin(), rhs.end(), 0.0);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                const double a = jf[std::size_t(r) * n + c];
                // A clamped hand's row holds a single 1, so skipping the zeros saves the inner
                // loop for nearly all of it.
                if (a == 0.0) continue;
                rhs[c] -= a * f[r];
                for (int k = 0; k < n; ++k) normal[std::size_t(c) * n + k] += a * jf[std::size_t(r) * n + k];
            }
        std::vector<double> damped = normal;
        // The diagonal of the normal matrix is a sum of squares. The added 1 keeps the damping
        // positive even where that sum is zero, as for a frequency that moves no residual.
        for (int c = 0; c < n; ++c) damped[std::size_t(c) * n + c] += lambda * (1.0 + normal[std::size_t(c) * n + c]);
        if (!solveSymmetric(damped, rhs, n, step)) {
            // No step came out, so there is nothing to play; the retry is damped harder but still
            // uses up one of the allowed steps.
            lambda *= 10;
            continue;
        }
        StrategyProfile q = current;
        std::vector<double> moved(n);
        for (int r = 0; r < n; ++r) {
            double& v = q.at(i, mixed[r].d)[mixed[r].hand];
            v = std::clamp(v + step[r], 0.0, 1.0);
            // The movement after clamping, not the step asked for: 0.95 plus a step of 0.2 moves
            // only 0.05, and the Jacobian update must see that.
            moved[r] = v - x[r];
        }
        // One play serves both the seat gains and the new margins.
        const SpotValues vq = game_.values(i, q);
        ++result.plays;
        const std::vector<double> gains = game_.spotGains(i, q, vq);
        const double g = *std::max_element(gains.begin(), gains.end());
        // The bar is the lowest gain so far, starting from the caller's figure, so a later, worse
        // step cannot overwrite a better one.
        if (g < result.gain) {
            result.gain = g;
            result.improved = true;
            for (const Decision& d : StrategyProfile::spotRows(game_.players(), i)) profile.at(i, d) = q.at(i, d);
        }
        const std::vector<double> mq = margins(vq);
        // Broyden: the Jacobian takes what the step showed of the margins.
        const double length = squared(moved);
        // Zero when clamping undid the whole step, which would divide by zero. Otherwise the
        // correction makes the Jacobian reproduce the move just seen: one hand moved by 0.1,
        // predicted 0.02 and observed 0.05, gives miss = 3 and adds 0.3 to the slope. Rejected
        // steps teach it too, so this runs before x and m are replaced.
        if (length > 0) {
            for (int r = 0; r < n; ++r) {
                double predicted = 0;
                for (int c = 0; c < n; ++c) predicted += jm[std::size_t(r) * n + c] * moved[c];
                const double miss = (mq[r] - m[r] - predicted) / length;
                for (int c = 0; c < n; ++c) jm[std::size_t(r) * n + c] += miss * moved[c];
            }
        }
        std::vector<char> insideQ;
        const std::vector<double> fq = projected(frequencies(q), mq, insideQ);
        if (squared(fq) < squared(f)) {
            current = std::move(q);
            x = frequencies(current);
            m = mq;
            f = fq;
            inside = std::move(insideQ);
            lambda = std::max(lambda / 10, 1e-6);
        } else {
            // The point stays where it was, and heavier damping shortens the next try from it.
            lambda *= 10;
        }
    }
    return result;
}

}  // namespace engine
