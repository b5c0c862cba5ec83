/*
 * Accepts two characters, rank then suit, minding case: "As" passes, "aS" does not.
 */
#include "PodCards.h"

namespace {
const QString kRanks = QStringLiteral("AKQJT98765432");
const QString kSuits = QStringLiteral("scdh");
}  // namespace

bool PodCards::isCard(const QString &code)
{
    return code.size() == 2 && kRanks.contains(code[0]) && kSuits.contains(code[1]);
}
