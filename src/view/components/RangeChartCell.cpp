#include "RangeChartCell.h"

RangeChartCell::RangeChartCell(QQuickItem *parent) : PushButton(parent) {}

void RangeChartCell::setHand(int index, const QString &label)
{
    m_index = index;
    m_label = label;
    emit handChanged();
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
