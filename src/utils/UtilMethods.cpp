#include "UtilMethods.h"

#include <QLocale>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

const QStringList &UtilMethods::calSort()
{
    static const QStringList order{
        QStringLiteral("notrequired"), QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("Q"),
        QStringLiteral("J"), QStringLiteral("T"), QStringLiteral("9"), QStringLiteral("8"),
        QStringLiteral("7"), QStringLiteral("6"), QStringLiteral("5"), QStringLiteral("4"),
        QStringLiteral("3")};
    return order;
}

std::optional<QVariantList> UtilMethods::prepareData(const RangeRows &data, const QVariant &)
{
    if (data.isEmpty())
        return std::nullopt;
    QString text = data.first().value(QStringLiteral("range")).toString();
    if (text.isEmpty())
        return std::nullopt;

    text.remove(QLatin1Char(' '));
    QStringList items = text.split(QLatin1Char(','));

    std::array<std::optional<QStringList>, 13> rows;
    int last = -1;
    // Every pair item, in the order the text gives them (highest first as the
    // database writes them), so the grid hides no hand its sentence counts.
    // An empty item stands in only while there is no real pair.
    QStringList pairs;
    for (const QString &item : std::as_const(items))
        if (pair(item) && !item.isEmpty())
            pairs.append(item);
    if (pairs.isEmpty() && items.contains(QString()))
        pairs.append(QString());
    if (!pairs.isEmpty()) {
        rows[0] = pairs;
        last = 0;
    }

    std::sort(items.begin(), items.end());
    const QStringList &order = calSort();
    for (const QString &item : std::as_const(items)) {
        if (pair(item))
            continue;
        const qsizetype position = order.indexOf(item.left(1), 1);
        if (position < 1)
            continue;
        std::optional<QStringList> &row = rows[position];
        if (!row)
            row.emplace();
        if (item.mid(2, 1) == QLatin1String("s"))
            row->prepend(item);
        else
            row->append(item);
        last = std::max(last, int(position));
    }

    QVariantList grouped;
    for (int i = 0; i <= last; ++i)
        grouped.append(rows[i] ? QVariant(*rows[i]) : QVariant());
    return grouped;
}

bool UtilMethods::pair(const QString &item)
{
    return item.mid(0, 1) == item.mid(1, 1);
}

QString UtilMethods::convertToMMSS(double seconds)
{
    const double s = std::fmod(seconds, 60.0);
    const double m = std::trunc(std::fmod(seconds, 3600.0) / 60.0);
    return doubleDigitFormat(m) + QLatin1Char(':') + doubleDigitFormat(s);
}

QString UtilMethods::doubleDigitFormat(double value)
{
    // Wraps like a conversion to a 32-bit unsigned integer: -1 becomes 4294967295.
    std::uint32_t whole = 0;
    if (std::isfinite(value)) {
        double wrapped = std::fmod(std::trunc(value), 4294967296.0);
        if (wrapped < 0)
            wrapped += 4294967296.0;
        whole = std::uint32_t(wrapped);
    }
    const QString digits = QString::number(whole);
    return whole < 10 ? QLatin1Char('0') + digits : digits;
}

double UtilMethods::randomRange(double min, double max)
{
    return randomRange(min, max, QRandomGenerator::global()->generateDouble());
}

double UtilMethods::randomRange(double min, double max, double r)
{
    return std::floor(r * (max - min + 1)) + min;
}

QString UtilMethods::numberText(double value)
{
    if (value == 0)
        return QStringLiteral("0");  // also for -0
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

double UtilMethods::roundToTenth(double value)
{
    // The walk sums tenths and ante shares in binary, so an exact half can land a
    // hair below; the nudge is far smaller than any step the walk makes.
    const double tenths = std::floor(value * 10.0 + 0.5 + 1e-7);
    return tenths / 10.0;
}

QString UtilMethods::roundedStackText(double value)
{
    return numberText(roundToTenth(value));
}
