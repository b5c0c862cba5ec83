/*
 * Turns a hand's action, margin and frequency into the English sentences and short cell texts of
 * the lenses. The three verb helpers supply the form of the action each sentence needs, and
 * percent() turns a share from 0 to 1 into a whole number. Nothing is stored, so each text depends
 * on its arguments alone.
 */
#include "LensTexts.h"

#include <QStringList>

#include <cmath>

QString LensTexts::acting(Act act)
{
    return act == Act::Call ? QStringLiteral("calling") : QStringLiteral("shoving");
}

QString LensTexts::acted(Act act)
{
    return act == Act::Call ? QStringLiteral("called") : QStringLiteral("shoved");
}

QString LensTexts::act(Act act)
{
    return act == Act::Call ? QStringLiteral("call") : QStringLiteral("shove");
}

namespace {
QString percent(double frequency)
{
    // Rounded to the nearest whole per cent: 0.574 gives "57".
    return QString::number(std::lround(frequency * 100));
}
}  // namespace

QString LensTexts::marginTip(const QString &hand, Act a, double margin, double frequency, bool mixed, bool reached)
{
    // Tested first, so margin and frequency are not looked at for a hand that never gets here; a
    // mixed hand likewise ignores its margin.
    if (!reached)
        return QStringLiteral("%1: this spot never comes up with it against these ranges.").arg(hand);
    if (mixed)
        return QStringLiteral("%1: a mix, %2 %3 % of the time; %4 and folding are worth the same.")
            .arg(hand, acted(a), percent(frequency), acting(a));
    const QString amount = QString::number(std::abs(margin), 'f', 2);
    // The wording carries the sign, so the amount is printed without one: -0.12 reads "folding
    // keeps 0.12 BB more than shoving". A margin of exactly 0 counts for acting.
    if (margin >= 0)
        return QStringLiteral("%1: %2 wins %3 BB more than folding.").arg(hand, acting(a), amount);
    return QStringLiteral("%1: folding keeps %2 BB more than %3.").arg(hand, amount, acting(a));
}

QString LensTexts::mixNote(Act a, double frequency)
{
    return QStringLiteral("A mix: %1 %2 % of the time.").arg(acted(a), percent(frequency));
}

QString LensTexts::playTip(const QString &hand, Act a, double frequency)
{
    return QStringLiteral("%1: %2 %3\u00a0% of the time, a mix that keeps this spot from being exploited.")
        .arg(hand, act(a), percent(frequency));
}

QString LensTexts::playNote(Act a, double frequency)
{
    // The "s" after the placeholder is literal and makes "calls" or "shoves".
    return QStringLiteral("This range %1s it %2\u00a0% of the time.").arg(act(a), percent(frequency));
}

QString LensTexts::marginsUnavailableTip(const QString &hand)
{
    return QStringLiteral("%1: margins are unavailable for this range.").arg(hand);
}

QString LensTexts::upToTip(const QString &hand, Act a, const QList<Stretch> &stretches, const QString &bottom,
                           const QString &top)
{
    if (stretches.isEmpty())
        return QStringLiteral("%1: never a %2 here, at any stack from %3 to %4 BB.").arg(hand, act(a), bottom, top);
    // The bounds are compared as text, so bottom and top must be written just as the stretches
    // write them; "1" and "1.0" would not match.
    if (stretches.size() == 1 && stretches.first() == Stretch{bottom, top})
        return QStringLiteral("%1: %2 at every stack from %3 to %4 BB here.").arg(hand, act(a), bottom, top);
    QStringList parts;
    for (const Stretch &stretch : stretches)
        parts.append(QStringLiteral("from %1 to %2 BB").arg(stretch.first, stretch.second));
    return QStringLiteral("%1: %2 %3 here.").arg(hand, act(a), parts.join(QStringLiteral(" and ")));
}

QString LensTexts::upToCell(const QString *to, bool reachesTop, const QString &top)
{
    // A null pointer stands for a hand never in and is tested before anything is dereferenced.
    if (!to)
        return QStringLiteral("\u2013");
    return reachesTop ? top + QLatin1Char('+') : *to;
}

QString LensTexts::signedMargin(double margin)
{
    const QString amount = QString::number(std::abs(margin), 'f', 2);
    // Compared after rounding, so that -0.004 shows as "0.00" and not with a minus sign.
    if (amount == QLatin1String("0.00"))
        return amount;
    return (margin > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + amount;
}
