/*
 * Turns one decision's rows into, for each hand, the stretches of stacks whose range holds it.
 * fromRows() parses and sorts the stacks, then scans them once per hand; chosen() later picks the
 * stretch to show for a given stack. Comparisons use whole tenths, while the original texts are
 * kept for display.
 */
#include "StackThresholds.h"

#include "RangeNotation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

int StackThresholds::tenthsOf(const QString &stack)
{
    bool number = false;
    const double value = stack.toDouble(&number);
    // NaN compares false with 0, so the finite check is what keeps it out.
    if (!number || !std::isfinite(value) || value < 0)
        return -1;
    return int(std::lround(value * 10));
}

std::optional<StackThresholds> StackThresholds::fromRows(const RangeRows &rows)
{
    struct Stack
    {
        int tenths;
        QString text;
        engine::HandSet hands;
    };
    QList<Stack> stacks;
    stacks.reserve(rows.size());
    for (const QVariantMap &row : rows) {
        const QString text = row.value(QStringLiteral("Blinds")).toString();
        const int tenths = tenthsOf(text);
        if (tenths < 0)
            return std::nullopt;
        try {
            stacks.append({tenths, text, engine::RangeNotation::parse(row.value(QStringLiteral("range")).toString().toStdString())});
        } catch (const std::invalid_argument &) {
            return std::nullopt;
        }
    }
    if (stacks.isEmpty())
        return std::nullopt;
    // The scan below and the bottom and top stacks rely on ascending order, which the rows need
    // not have.
    std::sort(stacks.begin(), stacks.end(), [](const Stack &a, const Stack &b) { return a.tenths < b.tenths; });

    StackThresholds out;
    out.m_bottom = stacks.first().text;
    out.m_top = stacks.last().text;
    out.m_topTenths = stacks.last().tenths;
    // A stack the database lacks between two it holds does not break a stretch.
    for (int hand = 0; hand < kHands; ++hand) {
        QList<Interval> &intervals = out.m_intervals[size_t(hand)];
        bool inside = false;
        for (const Stack &stack : std::as_const(stacks)) {
            const bool in = stack.hands.test(size_t(hand));
            if (in && !inside) {
                // A stretch opens with a single stack and grows while the hand stays in. In at 10
                // and 20, out at 30, in at 40 gives 10-20 and 40-40.
                intervals.append({stack.tenths, stack.tenths, stack.text, stack.text});
            } else if (in) {
                intervals.last().toTenths = stack.tenths;
                intervals.last().to = stack.text;
            }
            inside = in;
        }
    }
    return out;
}

const StackThresholds::Interval *StackThresholds::chosen(int hand, int tenths) const
{
    // The returned pointer refers into this object's own list, so it must not outlive the object.
    const QList<Interval> &all = intervals(hand);
    const Interval *nearest = nullptr;
    int distance = 0;
    for (const Interval &interval : all) {
        if (interval.holds(tenths))
            return &interval;
        const int d = tenths < interval.fromTenths ? interval.fromTenths - tenths : tenths - interval.toTenths;
        // The strict comparison keeps the lower stretch on a tie: between 10-50 and 80-120, a
        // stack of 65 is 15 from both and gets 10-50.
        if (!nearest || d < distance) {
            nearest = &interval;
            distance = d;
        }
    }
    return nearest;
}
