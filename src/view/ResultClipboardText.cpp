/*
 * Puts together the sentences that describe a shove, call or overcall result, as plain text and
 * without any state. The three clipboard texts share one ending, which adds the ante, the grid
 * rows and the web domain, while the call and overcall sentences can also be had alone. The payout
 * scenario's phrase lands between sentence and ending.
 */
#include "ResultClipboardText.h"

#include "view/components/CalculationList.h"

#include <QStringList>

namespace {
QString withAnteAndRows(const QString &sentence, const QString &ante, const QVariantList &rows,
                        const QString &webDomain)
{
    // All four values go into one arg call, which fills the places in a single pass. Chained calls
    // would search the values already filled in as well, and a percent sign followed by a digit
    // inside one of them would be taken for a place.
    return QStringLiteral("%1 with an Ante of %2 (%3) - Powered by %4")
        .arg(sentence, ante, ResultClipboardText::rowsText(rows), webDomain);
}
}  // namespace

QString ResultClipboardText::shoveText(const QString &percentage, const QString &seat, double stack,
                                       const QString &ante, const QVariantList &rows, const QString &webDomain,
                                       const QString &scenario)
{
    // The stack comes as a number here and is written with two decimals, so 7.5 reads "7.50"; the
    // call and overcall texts take theirs ready-made.
    const QString sentence = QStringLiteral("You can shove %1 from the %2 for %3 Big Blinds%4")
                                 .arg(percentage, seat, QString::number(stack, 'f', 2), scenario);
    return withAnteAndRows(sentence, ante, rows, webDomain);
}

QString ResultClipboardText::callText(const QString &percentage, const QString &callerSeat, const QString &stack,
                                      const QString &shoverSeat, const QString &ante, const QVariantList &rows,
                                      const QString &webDomain, const QString &scenario)
{
    return withAnteAndRows(callSentence(percentage, callerSeat, stack, shoverSeat) + scenario, ante, rows,
                           webDomain);
}

QString ResultClipboardText::callSentence(const QString &percentage, const QString &callerSeat,
                                          const QString &stack, const QString &shoverSeat)
{
    return QStringLiteral("You can call %1 of hands from the %2 against a %3 Big Blinds shove from %4")
        .arg(percentage, callerSeat, stack, shoverSeat);
}

QString ResultClipboardText::overcallSentence(const QString &percentage, const QString &seat, const QString &stack,
                                              const QString &shoverSeat, const QString &callerSeat)
{
    return QStringLiteral("You can overcall %1 from the %2 against a %3 Big Blinds shove from %4 and a call from the %5")
        .arg(percentage, seat, stack, shoverSeat, callerSeat);
}

QString ResultClipboardText::overcallText(const QString &percentage, const QString &seat, const QString &stack,
                                          const QString &shoverSeat, const QString &callerSeat, const QString &ante,
                                          const QVariantList &rows, const QString &webDomain,
                                          const QString &scenario)
{
    return withAnteAndRows(overcallSentence(percentage, seat, stack, shoverSeat, callerSeat) + scenario, ante, rows,
                           webDomain);
}

QString ResultClipboardText::rowsText(const QVariantList &rows)
{
    QStringList items;
    items.reserve(rows.size());
    // Each row keeps its place even when its text is empty: the texts "A", "" and "B" join to
    // "A,,B".
    for (const QVariant &row : rows)
        items.append(CalculationList::rowText(row));
    return items.join(QLatin1Char(','));
}
