/*
 * Carries per-hand values between database rows and three arrays indexed by grid position. row()
 * and fromRows() use the same keys, so the two ends have to change together. One bad row discards
 * the whole table, so a caller gets all hands or none.
 */
#include "DecisionValues.h"

#include "HandClass.h"

namespace {
const QString kHand = QStringLiteral("hand");
const QString kMargin = QStringLiteral("margin");
const QString kFrequency = QStringLiteral("frequency");
const QString kReached = QStringLiteral("reached");
}  // namespace

QVariantMap DecisionValues::row(const QString &hand, double margin, double frequency, bool reached)
{
    return {{kHand, hand}, {kMargin, margin}, {kFrequency, frequency}, {kReached, reached}};
}

std::optional<DecisionValues> DecisionValues::fromRows(const RangeRows &rows)
{
    if (rows.size() != kHands)
        return std::nullopt;
    DecisionValues values;
    for (int hand = 0; hand < kHands; ++hand) {
        const QVariantMap &row = rows[hand];
        bool marginRead = false;
        bool frequencyRead = false;
        const double margin = row.value(kMargin).toDouble(&marginRead);
        const double frequency = row.value(kFrequency).toDouble(&frequencyRead);
        // The name has to match the grid index, so rows that are swapped, repeated or out of order
        // are refused.
        const bool named = row.value(kHand).toString().toStdString() == engine::HandClass::fromIndex(hand).name();
        if (!named || !marginRead || !frequencyRead || frequency < 0 || frequency > 1)
            return std::nullopt;
        values.m_margin[size_t(hand)] = margin;
        values.m_frequency[size_t(hand)] = frequency;
        // A row without this key reads as not reached and is still accepted.
        values.m_reached[size_t(hand)] = row.value(kReached).toBool();
    }
    return values;
}

int DecisionValues::mixedCount() const
{
    int count = 0;
    // The limits are exclusive: a frequency of 0.57 adds 1, while 0.0005 or 1 adds 0.
    for (int hand = 0; hand < kHands; ++hand)
        count += mixed(hand);
    return count;
}
