#pragma once

#include <QString>

class RandomSource;
class SettingsManager;

// What one question of the quiz asks about, drawn from the stored training
// settings: a random run draws everything and has ten questions; a set run
// draws the stack within the chosen band and, when they are mixed, the ante
// and the kind of question.
struct TrainingQuestion
{
    int total = 10;
    double stack = 5;
    double ante = 0;  // per cent of the big blind
    int players = 10;
    QString kind;  // "Shove" or "Call"
};

class TrainingQuestionDraw
{
public:
    static TrainingQuestion draw(const SettingsManager &settings, RandomSource &random);

    // A stack in tenths of a big blind from `low` to `high`, both included:
    // a whole-number draw over the hundredths, rounded (halves up) to tenths.
    static double stackBetween(double low, double high, RandomSource &random);
    // The stack of a draw of hundredths: 725 gives 7.3.
    static double stackOf(double hundredths);
};
