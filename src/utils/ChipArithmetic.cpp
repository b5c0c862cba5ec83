#include "ChipArithmetic.h"

#include <cmath>

namespace {
// The largest number a field can hold, 999 999 999 999.
constexpr double kMaximumChips = 1e12 - 1;
// Antes are shares of the big blind, at most a whole one.
constexpr double kMaximumAntePercent = 100;
}  // namespace

qint64 ChipArithmetic::chipsOf(const QString &text)
{
    const double value = text.toDouble();
    return std::isfinite(value) && value > 0 && value <= kMaximumChips ? std::llround(value) : 0;
}

qint64 ChipArithmetic::bigBlindTenths(qint64 stack, qint64 size)
{
    if (size == 0)
        return stack == 0 ? 0 : -1;
    return (20 * stack + size) / (2 * size);
}

qint64 ChipArithmetic::anteChips(qint64 size, const QString &antePercent)
{
    const double percent = antePercent.toDouble();
    const qint64 thousandths =
        std::isfinite(percent) && percent > 0 ? std::llround(std::min(percent, kMaximumAntePercent) * 1000) : 0;
    const qint64 hundredths = (2 * size * thousandths + 1000) / 2000;
    return (hundredths + 50) / 100;
}
