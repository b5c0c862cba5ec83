#pragma once

#include <QString>
#include <QVariantList>

// The text a shove or call result puts on the clipboard.
class ResultClipboardText
{
public:
    // "You can shove <percentage> from the <seat> for <stack> Big Blinds with
    // an Ante of <ante> (<rows>) - Powered by <webDomain>", the stack with two
    // decimals.
    static QString build(const QString &percentage, const QString &seat, double stack, const QString &ante,
                         const QVariantList &rows, const QString &webDomain);

    // The grid rows as one comma-separated list; an empty row gives an empty
    // item.
    static QString rowsText(const QVariantList &rows);
};
