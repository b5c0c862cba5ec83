/*
 * Works out the pot and the points side of the quiz and words them for display. Each function
 * depends on its arguments alone, so nothing carries over between questions; the caller keeps the
 * running score and passes it in. The verdicts and result texts are rich text with font and break
 * tags, whereas potInfo uses a plain line break.
 */
#include "TrainingScoring.h"

#include "model/ShippedPlay.h"
#include "utils/UtilMethods.h"

namespace {
// Compared with case here: a kind spelt any other way is handled as a call.
const QString kShove = QStringLiteral("Shove");

QString number(double value)
{
    return UtilMethods::numberText(value);
}
}  // namespace

double TrainingScoring::pot(const QString &kind, int players, double ante, double stack, const QString &shovePosition,
                            const QString &callPosition)
{
    // The ante is a percentage of the big blind paid by every player: 10 per cent at a table of 9
    // adds 0.9.
    const double antes = ante / 100 * players;
    // The small blind's shove holds its own half blind: only the big blind
    // comes on top.
    if (kind == kShove)
        return shovePosition == QLatin1String("SB") ? stack + antes + 1 : stack + 0.5 + antes + 1;
    // The big blind calling the small blind's shove: its own blind is in the
    // call, and the small blind's half is in the shove.
    if (callPosition == QLatin1String("BB") && shovePosition == QLatin1String("SB"))
        return 1 + stack + antes;
    // With a stack of 10 and antes of 0.9 this gives 12.4; the big blind against the small blind
    // has 11.9, as no separate half blind is added.
    return 1 + 0.5 + antes + stack;
}

QString TrainingScoring::potInfo(double pot, double ante)
{
    return QString::number(pot, 'f', 3) + QStringLiteral(" BB\n") + QString::number(ante / 100, 'f', 3)
        + QStringLiteral(" BB");
}

bool TrainingScoring::judge(bool acted, bool inRange, std::optional<double> mixFrequency)
{
    // Only the presence of a frequency counts, not its size, so the caller must pass one just for
    // hands that are really mixed.
    return mixFrequency.has_value() || acted == inRange;
}

QString TrainingScoring::mixLine(const QString &kind, const QString &hand, double frequency)
{
    // The no-break space keeps the number and its per cent sign on one line.
    return QStringLiteral("%1 is a mix here: %2 %3\u00a0% of the time, so either answer is right.")
        .arg(hand, kind == kShove ? QStringLiteral("shoved") : QStringLiteral("called"),
             ShippedPlay::percent(frequency));
}

QString TrainingScoring::feedback(bool right)
{
    // The points are written into the text, so a change of kPointsPerAnswer has to be made here
    // too.
    return right ? QStringLiteral("<font color='#00fb5d'>Correct </font>- 200 Points")
                 : QStringLiteral("<font color='#ff6363'>Incorrect </font>- 0 Points");
}

QString TrainingScoring::verdict(bool right)
{
    return right ? QStringLiteral("<font color='#00fb5d' size='20px'>Correct</font>")
                 : QStringLiteral("<font color='#ff6363' size='20px'>Incorrect</font>");
}

int TrainingScoring::timeBonus(int seconds)
{
    // 45 seconds leave a bonus of 155; from 200 seconds on it stays at 0.
    return std::max(kBonusSeconds - seconds, 0);
}

QString TrainingScoring::results(double correct, double total, int score, int seconds)
{
    // The bonus gets its own line and is not added to the total points, which are printed as
    // passed in.
    return QStringLiteral("Correct - ") + number(correct) + QStringLiteral("<br />Incorrect - ")
        + number(total - correct) + QStringLiteral("<br />Total Points - ") + number(score)
        + QStringLiteral("<br /><br />Time - ") + UtilMethods::convertToMMSS(seconds)
        + QStringLiteral("<br />Time Bonus - ") + number(timeBonus(seconds));
}

QString TrainingScoring::finalScore(double finalScore, double highScore)
{
    return QStringLiteral("Final Score<br/><font size='30px'>") + number(finalScore)
        + QStringLiteral("</font><br />All-Time High Score<br/><font size='30px'>") + number(highScore)
        + QStringLiteral("</font>");
}
