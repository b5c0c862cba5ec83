#include "RangeChart.h"

#include "SkinFactory.h"
#include "view/ScreenUrls.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
constexpr int kRanks = engine::kRanks;
constexpr qreal kGaps = kRanks - 1;
}  // namespace

RangeChart::RangeChart(QQuickItem *parent) : QQuickItem(parent)
{
    layOut();
}

qreal RangeChart::extent(qreal cell) const
{
    return kRanks * cell + kGaps * m_spacing;
}

void RangeChart::setSpacing(qreal spacing)
{
    if (m_spacing == spacing)
        return;
    m_spacing = spacing;
    layOut();
}

bool RangeChart::read(const QString &text, engine::HandSet &hands)
{
    try {
        hands = engine::RangeNotation::parse(text.toStdString());
        return true;
    } catch (const std::invalid_argument &) {
        hands.reset();
        return false;
    }
}

void RangeChart::setRange(const QString &range)
{
    m_range = range;
    m_readable = read(range, m_hands);
    paintCells();
    emit rangeChanged();
}

void RangeChart::setPreviousRange(const QString &range)
{
    // A page before without a range to read leaves nothing to compare with.
    m_comparing = !range.isEmpty() && read(range, m_previous);
    if (!m_comparing)
        m_previous.reset();
    paintCells();
    emit rangeChanged();
}

void RangeChart::setDealtHand(int index)
{
    if (index < 0 || index >= engine::kClasses)
        index = -1;
    if (m_dealtHand == index)
        return;
    m_dealtHand = index;
    paintCells();
    emit dealtHandChanged();
}

QString RangeChart::dealtHandName() const
{
    return m_dealtHand < 0 ? QString() : QString::fromStdString(engine::HandClass::fromIndex(m_dealtHand).name());
}

RangeChartCell::Change RangeChart::change(int index) const
{
    if (!m_comparing || !m_readable)
        return RangeChartCell::Change::None;
    const bool now = m_hands.test(size_t(index));
    if (now == m_previous.test(size_t(index)))
        return RangeChartCell::Change::None;
    return now ? RangeChartCell::Change::Joined : RangeChartCell::Change::Left;
}

int RangeChart::joinedCount() const
{
    return m_comparing && m_readable ? int((m_hands & ~m_previous).count()) : 0;
}

int RangeChart::leftCount() const
{
    return m_comparing && m_readable ? int((m_previous & ~m_hands).count()) : 0;
}

QString RangeChart::describe(int index) const
{
    if (index < 0 || index >= engine::kClasses)
        return {};
    const QString hand = QString::fromStdString(engine::HandClass::fromIndex(index).name());
    switch (change(index)) {
    case RangeChartCell::Change::Joined:
        return QStringLiteral("%1 is in this range: it joined since the last page.").arg(hand);
    case RangeChartCell::Change::Left:
        return QStringLiteral("%1 is out of this range: it left since the last page.").arg(hand);
    case RangeChartCell::Change::None:
        break;
    }
    return (holds(index) ? QStringLiteral("%1 is in this range.") : QStringLiteral("%1 is out of this range."))
        .arg(hand);
}

RangeChartCell *RangeChart::cell(int index) const
{
    return index >= 0 && index < m_cells.size() ? m_cells[index] : nullptr;
}

RangeChartCell *RangeChart::cell(const QString &hand) const
{
    return cell(engine::classIndexFromName(hand.toStdString()));
}

QRectF RangeChart::cellsArea() const
{
    const qreal side = extent(m_cellSize);
    return {std::max(margin, (width() - side) / 2), margin, side, side};
}

// The cells are built at the next polish once the chart is on display, when
// the layout around it has settled whether it is.
void RangeChart::componentComplete()
{
    QQuickItem::componentComplete();
    if (isVisible())
        polish();
}

void RangeChart::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue && isComponentComplete())
        polish();
}

void RangeChart::updatePolish()
{
    if (isVisible())
        buildCells();
}

void RangeChart::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    layOut();
}

void RangeChart::layOut()
{
    setImplicitSize(extent(minimumCellSize) + 2 * margin, extent(minimumCellSize) + 2 * margin + summaryHeight);
    const qreal room = std::min(width() - 2 * margin, height() - 2 * margin - summaryHeight);
    m_cellSize = std::max(std::floor((room - kGaps * m_spacing) / kRanks), minimumCellSize);
    placeCells();
    emit layoutChanged();
}

// A chart that is never shown (a page read as rows) costs no cells.
void RangeChart::buildCells()
{
    if (!m_cells.isEmpty())
        return;
    m_cells.reserve(engine::kClasses);
    for (int index = 0; index < engine::kClasses; ++index) {
        auto *cell = qobject_cast<RangeChartCell *>(SkinFactory::create(ScreenUrls::skin("RangeChartCell"), this));
        if (!cell) {
            qDeleteAll(m_cells);
            m_cells.clear();
            return;
        }
        cell->setHand(index, QString::fromStdString(engine::HandClass::fromIndex(index).name()));
        connect(cell, &PushButton::clicked, this, [this, cell] { emit cellTapped(cell); });
        m_cells.append(cell);
    }
    placeCells();
    paintCells();
}

void RangeChart::placeCells()
{
    const QRectF area = cellsArea();
    const qreal step = m_cellSize + m_spacing;
    for (RangeChartCell *cell : std::as_const(m_cells)) {
        const int row = cell->index() / kRanks;
        const int column = cell->index() % kRanks;
        cell->setPosition({area.x() + column * step, area.y() + row * step});
        cell->setSize({m_cellSize, m_cellSize});
    }
}

void RangeChart::paintCells()
{
    for (RangeChartCell *cell : std::as_const(m_cells))
        cell->setState(holds(cell->index()), change(cell->index()), cell->index() == m_dealtHand);
}
