/*
 * Turns a quiz answer and its margin into the big blinds it gave up, and into the sentences shown
 * about it. The static functions judge and word one answer without keeping anything. An object
 * collects a run: add updates count, sum and costliest answer together, and summary reports what
 * has been added so far.
 */
#include "DecisionWorth.h"

#include "HandClass.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kShove = QStringLiteral("Shove");

// The sign is dropped because the sentence around the size says which way it counts.
QString bb(double value)
{
    // Never "-0.00": what is shown is a size.
    return QString::number(std::abs(value) < 0.005 ? 0.0 : std::abs(value), 'f', 2) + QStringLiteral(" BB");
}

QString acting(const QString &kind)
{
    // Any kind other than "Shove", in whatever case, is worded as a call.
    return kind.compare(kShove, Qt::CaseInsensitive) == 0 ? QStringLiteral("shoving") : QStringLiteral("calling");
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString doing(const QString &kind, bool acted)
{
    return acted ? acting(kind) : QStringLiteral("folding");
}

}  // namespace

QString DecisionWorth::handName(int gridIndex)
{
    if (gridIndex < 0 || gridIndex >= engine::kClasses)
        return {};
    return QString::fromStdString(engine::HandClass::fromIndex(gridIndex).name());
}

double DecisionWorth::givenUp(bool acted, double margin)
{
    // With a margin of -0.42, acting gave up 0.42 and folding gave up 0; a margin of 0 costs
    // neither answer anything.
    return std::max(0.0, acted ? -margin : margin);
}

QString DecisionWorth::line(const QString &kind, const QString &hand, bool acted, double margin, double frequency)
{
    // This comes before the loss test, since a mixed hand's small margin would otherwise be
    // reported as something given up.
    if (mixed(frequency))
        return QStringLiteral("%1 is a mix here: either answer loses almost nothing (%2).").arg(hand, bb(margin));
    const QString done = capitalised(doing(kind, acted)) + QLatin1Char(' ') + hand;
    if (givenUp(acted, margin) > 0)
        return QStringLiteral("%1 gave up %2 against these ranges.").arg(done, bb(margin));
    return QStringLiteral("%1 was worth %2 more than %3.").arg(done, bb(margin), doing(kind, !acted));
}

void DecisionWorth::add(const QString &kind, const QString &hand, bool acted, double margin)
{
    const double lost = givenUp(acted, margin);
    ++m_hands;
    m_sum += lost;
    // The strict comparison keeps the earliest of equally costly answers, and an answer without
    // loss never becomes the costliest.
    if (lost > 0 && (!m_costliest || lost > m_costliest->givenUp))
        m_costliest = Costliest{doing(kind, acted) + QLatin1Char(' ') + hand, lost};
}

QString DecisionWorth::summary(int total) const
{
    if (m_hands == 0)
        return {};
    const QString noun = total == 1 ? QStringLiteral("hand") : QStringLiteral("hands");
    // Hands without a margin are not added, so 8 added in a run of 10 read "8 of 10 hands".
    const QString hands = m_hands == total ? QStringLiteral("%1 %2").arg(m_hands).arg(noun)
                                           : QStringLiteral("%1 of %2 %3").arg(m_hands).arg(total).arg(noun);
    // A sum below 0.005 would print as 0.00, so no costliest answer is named beside it.
    if (!m_costliest || m_sum < 0.005)
        return QStringLiteral("EV given up: 0.00 BB in %1; no answer cost anything.").arg(hands);
    return QStringLiteral("EV given up: %1 in %2; costliest: %3, %4")
        .arg(bb(m_sum), hands, m_costliest->action, bb(m_costliest->givenUp));
}
