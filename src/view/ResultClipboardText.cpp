#include "ResultClipboardText.h"

#include "view/components/CalculationList.h"

#include <QStringList>

QString ResultClipboardText::build(const QString &percentage, const QString &seat, double stack,
                                   const QString &ante, const QVariantList &rows, const QString &webDomain)
{
    return QStringLiteral("You can shove %1 from the %2 for %3 Big Blinds with an Ante of %4 (%5) - Powered by %6")
        .arg(percentage, seat, QString::number(stack, 'f', 2), ante, rowsText(rows), webDomain);
}

QString ResultClipboardText::rowsText(const QVariantList &rows)
{
    QStringList items;
    items.reserve(rows.size());
    for (const QVariant &row : rows)
        items.append(CalculationList::rowText(row));
    return items.join(QLatin1Char(','));
}
