#pragma once

#include "types/RangeRows.h"

#include <array>
#include <optional>

// What each of the 169 hands is worth at one decision, in the grid's order
// (pairs on the diagonal, suited above it): acting less folding in big
// blinds, against the other seats' equilibrium strategies, and how often the
// equilibrium acts with it. The database's worker answers a margins request
// with one row per hand; fromRows() reads them back.
class DecisionValues
{
public:
    static constexpr int kHands = 169;
    // A hand whose equilibrium frequency lies strictly between these is played
    // part of the time: a mix.
    static constexpr double kMixLow = 0.0005;
    static constexpr double kMixHigh = 0.9995;

    // The row of one hand, as the worker writes it.
    static QVariantMap row(const QString &hand, double margin, double frequency, bool reached);
    // nullopt unless `rows` holds exactly one well-formed row per hand, in
    // grid order.
    static std::optional<DecisionValues> fromRows(const RangeRows &rows);

    double margin(int hand) const { return m_margin[size_t(hand)]; }
    double frequency(int hand) const { return m_frequency[size_t(hand)]; }
    // False for a hand that never meets the decision against these ranges.
    bool reached(int hand) const { return m_reached[size_t(hand)]; }
    bool mixed(int hand) const { return m_frequency[size_t(hand)] > kMixLow && m_frequency[size_t(hand)] < kMixHigh; }
    int mixedCount() const;

private:
    std::array<double, kHands> m_margin{};
    std::array<double, kHands> m_frequency{};
    std::array<bool, kHands> m_reached{};
};
