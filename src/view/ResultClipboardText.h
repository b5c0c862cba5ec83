#pragma once

#include <QString>
#include <QVariantList>

// The texts a shove or call result puts on the clipboard. `scenario` is what
// follows the sentence: the payout scenario's phrase (" on the money
// bubble"; empty under chip EV) and the hands the range mixes (", and ATo
// 57 % of the time"; empty for a pure range).
class ResultClipboardText
{
public:
    // "You can shove <percentage> from the <seat> for <stack> Big Blinds with
    // an Ante of <ante> (<rows>) - Powered by <webDomain>", the stack with two
    // decimals.
    static QString shoveText(const QString &percentage, const QString &seat, double stack, const QString &ante,
                             const QVariantList &rows, const QString &webDomain, const QString &scenario = {});

    // The call result's own sentence, then " with an Ante of <ante> (<rows>) -
    // Powered by <webDomain>".
    static QString callText(const QString &percentage, const QString &callerSeat, const QString &stack,
                            const QString &shoverSeat, const QString &ante, const QVariantList &rows,
                            const QString &webDomain, const QString &scenario = {});

    // "You can call <percentage> of hands from the <callerSeat> against a
    // <stack> Big Blinds shove from <shoverSeat>": the call result's header
    // (with its parts in bold) and the start of its clipboard text.
    static QString callSentence(const QString &percentage, const QString &callerSeat, const QString &stack,
                                const QString &shoverSeat);

    // "You can overcall <percentage> from the <seat> against a <stack> Big
    // Blinds shove from <shoverSeat> and a call from the <callerSeat>": the
    // overcall result's header and the start of its clipboard text.
    static QString overcallSentence(const QString &percentage, const QString &seat, const QString &stack,
                                    const QString &shoverSeat, const QString &callerSeat);
    static QString overcallText(const QString &percentage, const QString &seat, const QString &stack,
                                const QString &shoverSeat, const QString &callerSeat, const QString &ante,
                                const QVariantList &rows, const QString &webDomain, const QString &scenario = {});

    // The grid rows as one comma-separated list; an empty row gives an empty
    // item.
    static QString rowsText(const QVariantList &rows);
};
