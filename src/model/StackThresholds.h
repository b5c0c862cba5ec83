#pragma once

#include "types/RangeRows.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// Up to which stack each hand stays in one decision's range (a seat's shove,
// or its call of one shover), read from the decision's rows at every stack
// the database holds: the stretches of stacks over which the range holds the
// hand. Stacks are counted in tenths of a big blind, as the database's grid.
class StackThresholds
{
public:
    static constexpr int kHands = 169;

    struct Interval
    {
        int fromTenths = 0;
        int toTenths = 0;
        // The stacks as the database writes them ("1", "13.3").
        QString from;
        QString to;

        bool holds(int tenths) const { return fromTenths <= tenths && tenths <= toTenths; }
    };

    // `rows` carry "Blinds" and "range", in any order. nullopt when there is
    // none or a range text cannot be read.
    static std::optional<StackThresholds> fromRows(const RangeRows &rows);
    // "13.3" -> 133; -1 when the text is no stack.
    static int tenthsOf(const QString &stack);

    // In stack order; empty for a hand never in.
    const QList<Interval> &intervals(int hand) const { return m_intervals[size_t(hand)]; }
    // The stretch holding `tenths`, else the nearest one; null for a hand never in.
    const Interval *chosen(int hand, int tenths) const;
    // The stretch runs to the last stack the database holds.
    bool reachesTop(const Interval &interval) const { return interval.toTenths == m_topTenths; }
    const QString &bottom() const { return m_bottom; }
    const QString &top() const { return m_top; }

private:
    std::array<QList<Interval>, kHands> m_intervals;
    int m_topTenths = 0;
    QString m_bottom;
    QString m_top;
};
