#pragma once

#include <QString>

#include <optional>

// The quiz's sums and what it writes about them: the pot of a question, the
// feedback on an answer and the results of a run.
class TrainingScoring
{
public:
    static constexpr int kPointsPerAnswer = 200;
    // The bonus is what is left of this many seconds.
    static constexpr int kBonusSeconds = 200;

    // The pot in big blinds before the hero acts: blinds, antes and the
    // stack that went (or goes) all in.
    static double pot(const QString &kind, int players, double ante, double stack, const QString &shovePosition,
                      const QString &callPosition);
    // The pot and the ante in big blinds, three decimals each, on two lines.
    static QString potInfo(double pot, double ante);

    // Whether an answer is right: acting with a hand of the range, folding
    // one outside it; either answer for a hand the range's strategy plays
    // part of the time (`mixFrequency`, how often).
    static bool judge(bool acted, bool inRange, std::optional<double> mixFrequency);
    // The reveal's line on such a hand: "ATo is a mix here: shoved 57 % of
    // the time, so either answer is right."
    static QString mixLine(const QString &kind, const QString &hand, double frequency);

    // The score panel's line on the last answer.
    static QString feedback(bool right);
    // The reveal's large word.
    static QString verdict(bool right);

    static int timeBonus(int seconds);
    static QString results(double correct, double total, int score, int seconds);
    static QString finalScore(double finalScore, double highScore);
};
