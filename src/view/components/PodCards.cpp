#include "PodCards.h"

#include "Picture.h"

namespace {
const QString kRanks = QStringLiteral("AKQJT98765432");
const QString kSuits = QStringLiteral("scdh");
}  // namespace

bool PodCards::isCard(const QString &code)
{
    return code.size() == 2 && kRanks.contains(code[0]) && kSuits.contains(code[1]);
}

Picture *PodCards::getCard(const QString &code, QQuickItem *parent)
{
    if (!isCard(code))
        return nullptr;
    Picture *card = Picture::create(QStringLiteral("Card"), parent);
    if (!card)
        return nullptr;
    card->setObjectName(QStringLiteral("Card") + code);
    card->setField(QStringLiteral("rank"), code.left(1));
    card->setField(QStringLiteral("suit"), code.mid(1));
    return card;
}
