#pragma once

#include <QString>

#include <optional>

// What a quiz answer was worth against the ranges of its situation, from the
// dealt hand's margin (big blinds, acting less folding) and how often the
// equilibrium acts with it, and the run's sum of what was given up.
class DecisionWorth
{
public:
    // A hand the equilibrium plays neither always nor never: either answer
    // is worth about the same.
    static bool mixed(double frequency) { return frequency > 0 && frequency < 1; }
    // The class of a hand by its index in the 13 x 13 grid, such as "A9o".
    static QString handName(int gridIndex);
    // What the answer gave up against the better one, never below zero.
    static double givenUp(bool acted, double margin);

    // The reveal's line, such as "Folding KTs gave up 0.42 BB against these
    // ranges." or "Shoving A9o was worth 0.31 BB more than folding."; calls
    // say "calling". `kind` is the question's "Shove" or "Call".
    static QString line(const QString &kind, const QString &hand, bool acted, double margin, double frequency);

    // Adds one answered hand with its margin.
    void add(const QString &kind, const QString &hand, bool acted, double margin);
    // The results page's line for `total` hands of a run, such as "EV given
    // up: 1.27 BB in 10 hands; costliest: folding AJo, 0.84 BB"; empty when
    // no hand of the run had a margin.
    QString summary(int total) const;

    int hands() const { return m_hands; }
    double sum() const { return m_sum; }

private:
    struct Costliest
    {
        QString action;  // "folding AJo"
        double givenUp = 0;
    };

    int m_hands = 0;
    double m_sum = 0;
    std::optional<Costliest> m_costliest;
};
