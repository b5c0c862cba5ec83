/*
 * Parses the play text into a list of mixes and words them for result sentences. fromText() fills
 * the list in text order, and the lookups and sentences read from it. Reading is all or nothing:
 * one bad entry leaves nothing mixed.
 */
#include "ShippedPlay.h"

#include "HandClass.h"
#include "MixNotation.h"

#include <QStringList>

#include <cmath>
#include <stdexcept>

ShippedPlay ShippedPlay::fromText(const QString &play)
{
    ShippedPlay read;
    const QStringList entries = play.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        const qsizetype colon = entry.indexOf(QLatin1Char(':'));
        const int hand = colon < 0 ? -1 : engine::classIndexFromName(entry.left(colon).toStdString());
        // An entry without a colon or with an unknown hand name also drops the entries already
        // read.
        if (hand < 0)
            return {};
        try {
            // The engine's reader checks the entry's frequency.
            const engine::ClassVector frequencies = engine::MixNotation::frequencies(entry.toStdString(), {});
            read.m_mixes.append({hand, entry.left(colon), frequencies[size_t(hand)]});
        } catch (const std::invalid_argument &) {
            return {};
        }
    }
    return read;
}

std::optional<double> ShippedPlay::frequency(int hand) const
{
    for (const Mix &mix : m_mixes)
        if (mix.hand == hand)
            return mix.frequency;
    return std::nullopt;
}

QString ShippedPlay::percent(double frequency)
{
    // Rounding matters: 0.57 * 100 can come out just under 57, which truncation would show as 56.
    return QString::number(std::lround(frequency * 100));
}

QString ShippedPlay::summary() const
{
    QStringList parts;
    for (const Mix &mix : m_mixes)
        parts.append(QStringLiteral("%1 %2\u00a0%").arg(mix.name, percent(mix.frequency)));
    if (parts.size() < 2)
        return parts.join(QString());
    // The last part is taken off before joining, so A, B, C becomes "A, B and C".
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

QString ShippedPlay::sentenceTail() const
{
    return isEmpty() ? QString() : QStringLiteral(", and %1 of the time").arg(summary());
}
