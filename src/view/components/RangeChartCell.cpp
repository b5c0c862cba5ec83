/*
 * Stores what the chart assigns to one cell and derives its grid place from its index; repeating
 * an equal state emits nothing.
 */
#include "RangeChartCell.h"

#include "RangeNotation.h"

RangeChartCell::RangeChartCell(QQuickItem *parent) : PushButton(parent) {}

void RangeChartCell::setHand(RangeChart *chart, int index, const QString &label)
{
    m_chart = chart;
    m_index = index;
    m_label = label;
    emit handChanged();
}

int RangeChartCell::row() const
{
    // Indexes run row by row: with 13 ranks, index 15 is row 1, column 2; an unset cell gives -1.
    return m_index < 0 ? -1 : m_index / engine::kRanks;
}

int RangeChartCell::column() const
{
    return m_index < 0 ? -1 : m_index % engine::kRanks;
}

void RangeChartCell::setState(bool inRange, Change change, bool dealt)
{
    if (m_inRange == inRange && m_change == change && m_dealt == dealt)
        return;
    m_inRange = inRange;
    m_change = change;
    m_dealt = dealt;
    emit stateChanged();
}

void RangeChartCell::setLensState(const LensState &state)
{
    if (m_lensState == state)
        return;
    m_lensState = state;
    emit lensStateChanged();
}
