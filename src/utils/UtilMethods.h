#pragma once

#include "types/RangeRows.h"

#include <QString>
#include <QVariant>

#include <optional>

// Range text grouping and the small formatting helpers of the screens.
class UtilMethods
{
public:
    // Groups the `range` text of the first row into display rows: entry 0 the
    // pair items in the text's order (an empty item when the text has an
    // empty one and no pair), entry i (1..12) the items whose high card is
    // calSort()[i], suited items first. An entry that received no item is an
    // invalid QVariant; every other entry is a QStringList. The list ends at the last
    // entry that received an item. `value` is accepted for the callers' sake
    // and not used. Nothing for an empty list or a first row without range
    // text: the answer holds no range to show.
    static std::optional<QVariantList> prepareData(const RangeRows &data, const QVariant &value = {});

    // True when the first two characters are equal, a missing character
    // counting as equal to another missing one: "" is a pair, "A" is not.
    static bool pair(const QString &item);

    // "mm:ss" of the seconds within the hour.
    static QString convertToMMSS(double seconds);
    // The value cut to a 32-bit unsigned integer, two digits at least.
    static QString doubleDigitFormat(double value);
    // floor(r * (max - min + 1)) + min with r uniform in [0, 1).
    static double randomRange(double min, double max);
    // The same for a given r in [0, 1).
    static double randomRange(double min, double max, double r);

    // Shortest decimal text that reads back as the same number, never with an
    // exponent: 10, 12.5, 16.666, 7.3.
    static QString numberText(double value);
    // The value rounded to one decimal, halves towards +infinity (9.95 -> 10,
    // -0.25 -> -0.2), as numberText.
    static QString roundedStackText(double value);
    static double roundToTenth(double value);

    // The row order of prepareData: a placeholder for the pairs row, then the
    // high cards A down to 3.
    static const QStringList &calSort();
};
