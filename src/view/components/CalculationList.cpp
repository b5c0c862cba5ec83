/*
 * Keeps a range's items and turns them into row texts for the list and one range text for the
 * chart. Each setter stores its value first and passes it on only if a chart is there; setChart()
 * later replays what was stored, so owner and layout may come in either order.
 */
#include "CalculationList.h"

#include "RangeChart.h"

namespace {
RangeChart::Comparison against(bool chipEv)
{
    return chipEv ? RangeChart::Comparison::ChipEv : RangeChart::Comparison::LastPage;
}
}  // namespace

CalculationList::CalculationList(QQuickItem *parent) : QQuickItem(parent) {}

void CalculationList::setItems(const QVariantList &items)
{
    m_items = items;
    m_rowTexts.clear();
    m_rowTexts.reserve(items.size());
    for (const QVariant &item : items)
        m_rowTexts.append(rowText(item));
    // The old play belongs to the old items, so setPlay() has to follow setItems(); called before
    // it, its value is lost here.
    m_play = {};
    if (m_chart) {
        m_chart->setRange(rangeText(items));
        m_chart->setPlay(m_play);
    }
    emit itemsChanged();
    // The face is reported after the chart has its new range, because showsChart() asks the chart
    // whether that range is readable.
    emit faceChanged();
}

void CalculationList::setChart(RangeChart *chart)
{
    if (m_chart == chart)
        return;
    m_chart = chart;
    // A chart that arrives late catches up on the range, the play and the comparison, including
    // which kind of comparison was set last.
    if (m_chart) {
        m_chart->setRange(rangeText(m_items));
        m_chart->setPlay(m_play);
        m_chart->setPreviousRange(rangeText(m_previousItems), against(m_againstChipEv));
    }
    emit partsChanged();
    emit faceChanged();
}

void CalculationList::setPlay(const ShippedPlay &play)
{
    m_play = play;
    if (m_chart)
        m_chart->setPlay(play);
}

void CalculationList::setChartShown(bool shown)
{
    if (m_chartShown == shown)
        return;
    m_chartShown = shown;
    emit faceChanged();
}

bool CalculationList::showsChart() const
{
    // No items (no answer yet, or none to show) is no range: an empty chart
    // would claim one that holds no hand.
    return m_chartShown && m_chart && hasItems() && m_chart->readable();
}

void CalculationList::setPreviousItems(const QVariantList &items)
{
    m_previousItems = items;
    m_againstChipEv = false;
    if (m_chart)
        m_chart->setPreviousRange(rangeText(items));
}

void CalculationList::setChipEvItems(const QVariantList &items)
{
    m_previousItems = items;
    m_againstChipEv = true;
    if (m_chart)
        m_chart->setPreviousRange(rangeText(items), against(m_againstChipEv));
}

QString CalculationList::rangeText(const QVariantList &items)
{
    QStringList groups;
    for (const QVariant &item : items) {
        const QString row = rowText(item);
        // Empty rows are left out to avoid empty groups: the rows "AA,KK", "" and "AKs" give
        // "AA,KK,AKs", not "AA,KK,,AKs".
        if (!row.isEmpty())
            groups.append(row);
    }
    return groups.join(QLatin1Char(','));
}

QString CalculationList::rowText(const QVariant &item)
{
    if (item.typeId() == QMetaType::QStringList)
        return item.toStringList().join(QLatin1Char(','));
    // A list may be a string list or a list of variants; both give the same text. An invalid item
    // falls through to toString(), which is empty.
    if (item.typeId() == QMetaType::QVariantList) {
        QStringList groups;
        for (const QVariant &group : item.toList())
            groups.append(group.toString());
        return groups.join(QLatin1Char(','));
    }
    return item.toString();
}
