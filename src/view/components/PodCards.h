#pragma once

#include <QString>

// The card codes, "As" to "2h" (rank A K Q J T 9-2, then suit s c d h); the
// card picture of a code is named "Card" followed by it.
class PodCards
{
public:
    static bool isCard(const QString &code);
};
