#pragma once

#include <QString>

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

    // The score panel's line on the last answer.
    static QString feedback(bool right);
    // The reveal's large word.
    static QString verdict(bool right);

    static int timeBonus(int seconds);
    static QString results(double correct, double total, int score, int seconds);
    static QString finalScore(double finalScore, double highScore);
};
