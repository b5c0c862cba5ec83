#pragma once

#include <QString>

class Picture;
class QQuickItem;

// The card pictures: one per code, "As" to "2h" (rank A K Q J T 9-2, then
// suit s c d h), named "Card" followed by the code.
class PodCards
{
public:
    static bool isCard(const QString &code);
    // A new picture of the card owned by `parent`; null for any other code.
    static Picture *getCard(const QString &code, QQuickItem *parent);
};
