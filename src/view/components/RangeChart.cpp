/*
 * Shows a range of hands as a square grid of cells with room for a key beneath. The setters store
 * the range, the one to compare it with, the mixed play, the margins or the stack thresholds, and
 * paintCells then hands each cell its membership, its change and its lens state. Setters that can
 * alter the number of key lines also call layOut, which sizes the cells to the room left. Cells
 * are first built at a polish while the chart is visible and are painted from whatever is stored
 * by then, so the setters may run before any cell exists.
 */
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

// The side of the grid for a given cell size; the gaps lie between cells only, with none around
// the outside.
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

// The height kept for the key: 17 for each line the current lens needs, capped at m_keyHeight.
// Known margins with some mixed hands need 2 + 1 = 3 lines, so 51, but a key height of 40 would
// hold that to 40.
qreal RangeChart::keyRoom() const
{
    constexpr qreal line = 17;
    int lines = 0;
    switch (m_lens) {
    case RangeChartCell::Lens::Range:
        // One line for each kind of mix present; a range without mixes keeps no room for a key.
        lines = (mixedCount() > 0 ? 1 : 0) + (playedCount() > 0 ? 1 : 0);
        break;
    case RangeChartCell::Lens::Margins:
        // The note of margins that cannot be had takes two lines.
        lines = m_marginsKnowledge == Knowledge::Known ? 2 + (mixedCount() > 0 ? 1 : 0)
            : m_marginsKnowledge == Knowledge::Unavailable ? 2
                                                             : 1;
        break;
    case RangeChartCell::Lens::UpTo:
        lines = m_thresholdsKnowledge == Knowledge::Known ? 3 : 1;
        break;
    }
    // These lenses key the range's own mixes on their second or third line.
    if (m_lens != RangeChartCell::Lens::Range && playedCount() > 0)
        lines = std::max(lines, 3);
    return std::min(m_keyHeight, lines * line);
}

void RangeChart::setKeyHeight(qreal height)
{
    if (m_keyHeight == height)
        return;
    m_keyHeight = height;
    layOut();
}

bool RangeChart::read(const QString &text, engine::HandSet &hands)
{
    // parse() reports text it cannot read by throwing; that becomes false here, with the set
    // emptied so that no hands of an earlier range linger.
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
    // Unreadable text leaves the hands empty, and m_readable then keeps change() and the counts
    // from reporting every earlier hand as having left.
    m_readable = read(range, m_hands);
    paintCells();
    emit rangeChanged();
}

void RangeChart::setPreviousRange(const QString &range, Comparison against)
{
    // change() takes no notice of this; it decides how the captions and describe() word the
    // difference.
    m_comparison = against;
    // A page before without a range to read leaves nothing to compare with.
    m_comparing = !range.isEmpty() && read(range, m_previous);
    if (!m_comparing)
        m_previous.reset();
    paintCells();
    emit rangeChanged();
}

void RangeChart::setPlay(const ShippedPlay &play)
{
    m_play = play;
    paintCells();
    emit rangeChanged();
    // keyRoom() counts the played hands, so new play can change the height left for the grid.
    layOut();
}

QString RangeChart::playCaption() const
{
    const int count = playedCount();
    if (count == 0)
        return {};
    return count == 1 ? QStringLiteral("1 hand mixed") : QStringLiteral("%1 hands mixed").arg(count);
}

void RangeChart::setDealtHand(int index)
{
    // Everything out of range becomes -1, meaning no dealt hand, before the comparison, so a
    // second bad index in a row signals nothing.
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
    // Without two readable ranges there is no difference to speak of, and every hand counts as
    // unchanged.
    if (!m_comparing || !m_readable)
        return RangeChartCell::Change::None;
    const bool now = m_hands.test(size_t(index));
    if (now == m_previous.test(size_t(index)))
        return RangeChartCell::Change::None;
    return now ? RangeChartCell::Change::Joined : RangeChartCell::Change::Left;
}

int RangeChart::joinedCount() const
{
    // Hands in the range now but not before. With AA and KK now against KK and QQ before, AA has
    // joined and QQ has left, so both counts are 1.
    return m_comparing && m_readable ? int((m_hands & ~m_previous).count()) : 0;
}

int RangeChart::leftCount() const
{
    return m_comparing && m_readable ? int((m_previous & ~m_hands).count()) : 0;
}

QString RangeChart::joinedCaption() const
{
    return m_comparison == Comparison::ChipEv ? QStringLiteral("added") : QStringLiteral("joined");
}

QString RangeChart::leftCaption() const
{
    return m_comparison == Comparison::ChipEv ? QStringLiteral("cut vs chip EV")
                                              : QStringLiteral("left since the last page");
}

QString RangeChart::handName(int index) const
{
    return QString::fromStdString(engine::HandClass::fromIndex(index).name());
}

// Picks the sentence for a tapped hand by precedence. Under Margins or UpTo the lens speaks first
// and the play is appended; under Range a mixed play replaces the membership text altogether, and
// only without one do the change and the mix from m_values get told. An index outside the classes
// gives an empty text.
QString RangeChart::describe(int index) const
{
    if (index < 0 || index >= engine::kClasses)
        return {};
    const QString hand = handName(index);
    const std::optional<double> played = m_play.frequency(index);
    if (m_lens != RangeChartCell::Lens::Range) {
        const QString tip = describeThroughLens(index, hand);
        return played ? tip + QLatin1Char(' ') + LensTexts::playNote(m_act, *played) : tip;
    }
    // The range's own mix is what the player plays; in or out of the range
    // text, and any change since the page before, say less.
    if (played)
        return LensTexts::playTip(hand, m_act, *played);
    QString text;
    switch (change(index)) {
    case RangeChartCell::Change::Joined:
        text = (m_comparison == Comparison::ChipEv
                    ? QStringLiteral("%1 is in this range: added vs chip EV, where it is folded.")
                    : QStringLiteral("%1 is in this range: it joined since the last page."))
                   .arg(hand);
        break;
    case RangeChartCell::Change::Left:
        text = (m_comparison == Comparison::ChipEv
                    ? QStringLiteral("%1 is out of this range: cut vs chip EV, where it is played.")
                    : QStringLiteral("%1 is out of this range: it left since the last page."))
                   .arg(hand);
        break;
    case RangeChartCell::Change::None:
        text = (holds(index) ? QStringLiteral("%1 is in this range.") : QStringLiteral("%1 is out of this range."))
                   .arg(hand);
        break;
    }
    if (m_values && m_values->mixed(index))
        text += QLatin1Char(' ') + LensTexts::mixNote(m_act, m_values->frequency(index));
    return text;
}

QString RangeChart::describeThroughLens(int index, const QString &hand) const
{
    if (m_lens == RangeChartCell::Lens::Margins) {
        // An empty m_values alone cannot tell numbers still awaited from numbers that cannot be
        // had, so Waiting is asked about first; the thresholds below follow the same order.
        if (m_marginsKnowledge == Knowledge::Waiting)
            return QStringLiteral("%1: its margin is still being worked out.").arg(hand);
        if (!m_values)
            return LensTexts::marginsUnavailableTip(hand);
        return LensTexts::marginTip(hand, m_act, m_values->margin(index), m_values->frequency(index),
                                    m_values->mixed(index), m_values->reached(index));
    }
    if (m_thresholdsKnowledge == Knowledge::Waiting)
        return QStringLiteral("%1: the stacks are still being read.").arg(hand);
    if (!m_thresholdsData)
        return QStringLiteral("%1: the stacks are unavailable for this range.").arg(hand);
    QList<LensTexts::Stretch> stretches;
    // The tip gets every stretch of stacks, whereas the cell has room for just the chosen one.
    for (const StackThresholds::Interval &interval : m_thresholdsData->intervals(index))
        stretches.append({interval.from, interval.to});
    return LensTexts::upToTip(hand, m_act, stretches, m_thresholdsData->bottom(), m_thresholdsData->top());
}

void RangeChart::setLens(RangeChartCell::Lens lens)
{
    if (m_lens == lens)
        return;
    m_lens = lens;
    paintCells();
    emit lensChanged();
    // Each lens needs its own number of key lines, so the cells may have to change size.
    layOut();
}

void RangeChart::setAct(LensTexts::Act act)
{
    if (m_act == act)
        return;
    // lensState() does not read the act, so no cell needs repainting; the signal is for the texts
    // worded by it.
    m_act = act;
    emit lensChanged();
}

void RangeChart::setValues(const std::optional<DecisionValues> &values, bool inPrizeValue)
{
    m_valuesInPrizeValue = inPrizeValue;
    m_values = values;
    // An empty optional is an answer too: it ends the waiting and marks the margins as
    // unavailable.
    m_marginsKnowledge = values ? Knowledge::Known : Knowledge::Unavailable;
    paintCells();
    emit lensChanged();
    layOut();
}

// The current stack comes in tenths of a BB, so 125 stands for 12.5 BB. It selects which stretch a
// cell shows when a hand has several.
void RangeChart::setThresholds(const std::optional<StackThresholds> &thresholds, int currentTenths)
{
    m_thresholdsData = thresholds;
    m_currentTenths = currentTenths;
    m_thresholdsKnowledge = thresholds ? Knowledge::Known : Knowledge::Unavailable;
    paintCells();
    emit lensChanged();
    layOut();
}

QString RangeChart::actingWord() const
{
    return m_act == LensTexts::Act::Call ? QStringLiteral("Calling") : QStringLiteral("Shoving");
}

QString RangeChart::lensNote() const
{
    switch (m_lens) {
    case RangeChartCell::Lens::Range:
        return {};
    case RangeChartCell::Lens::Margins:
        if (m_marginsKnowledge == Knowledge::Waiting)
            return QStringLiteral("Working out each hand's margin\u2026");
        if (!m_values)
            return QStringLiteral("Margins are unavailable: the range database holds no equilibrium for this "
                                  "spot.");
        return QStringLiteral("better");
    case RangeChartCell::Lens::UpTo:
        if (m_thresholdsKnowledge == Knowledge::Waiting)
            return QStringLiteral("Reading the stacks\u2026");
        if (!m_thresholdsData)
            return QStringLiteral("Stack thresholds are unavailable for this range.");
        return QStringLiteral("Largest stack (BB) up to which each hand stays in");
    }
    return {};
}

QString RangeChart::lensDetail() const
{
    // Tested before the plain BB text, whose condition also holds for margins in prize value.
    if (m_lens == RangeChartCell::Lens::Margins && m_values && m_valuesInPrizeValue)
        return QStringLiteral("Margins in BB at the average chip value; tap a hand.");
    if (m_lens == RangeChartCell::Lens::Margins && m_values)
        return QStringLiteral("Margins in BB, full colour from %1 BB; tap a hand.").arg(kHeatScale);
    if (m_lens == RangeChartCell::Lens::UpTo && m_thresholdsData)
        return QStringLiteral("%1+: at every stack    \u2013: never").arg(m_thresholdsData->top());
    return {};
}

QString RangeChart::markCaption() const
{
    if (m_lens != RangeChartCell::Lens::UpTo || !m_thresholdsData)
        return {};
    // Dividing by 10.0 keeps the half steps: 125 reads "12.5" and 100 reads "10".
    return QStringLiteral("in over two stretches: the one at %1 BB shown").arg(QString::number(m_currentTenths / 10.0));
}

// Gathers what a cell needs to draw itself under the current lens. Mixes, heat and threshold text
// are filled in from whatever data is held, even when another lens is on.
RangeChartCell::LensState RangeChart::lensState(int index) const
{
    RangeChartCell::LensState state;
    // Until its numbers are known, or when they cannot be had, a lens shows
    // the range.
    const bool known = (m_lens == RangeChartCell::Lens::Margins && m_values)
        || (m_lens == RangeChartCell::Lens::UpTo && m_thresholdsData);
    state.lens = known ? m_lens : RangeChartCell::Lens::Range;
    if (m_values) {
        state.mixed = m_values->mixed(index);
        state.playedShare = m_values->frequency(index);
        // A hand that is not reached keeps the default heat, whatever its margin says.
        if (m_values->reached(index)) {
            // The square root lifts small margins so they still show: a quarter of kHeatScale
            // gives 0.5, not 0.25. Anything at or past the scale gives 1, and the sign is put back
            // afterwards, so minus a quarter gives -0.5.
            const double strength = std::sqrt(std::min(1.0, std::abs(m_values->margin(index)) / kHeatScale));
            state.heat = m_values->margin(index) < 0 ? -strength : strength;
        }
    }
    if (const std::optional<double> played = m_play.frequency(index)) {
        state.playMixed = true;
        state.playShare = *played;
    }
    if (m_thresholdsData) {
        // Null when no stretch is chosen for the hand; the text is then made without an upper end.
        const StackThresholds::Interval *chosen = m_thresholdsData->chosen(index, m_currentTenths);
        state.lensText = LensTexts::upToCell(chosen ? &chosen->to : nullptr,
                                             chosen && m_thresholdsData->reachesTop(*chosen),
                                             m_thresholdsData->top());
        // Marks a hand whose stacks fall into more than one stretch, which markCaption() explains.
        state.marked = m_thresholdsData->intervals(index).size() > 1;
    }
    return state;
}

// Null for an index outside the grid, and for every index until the cells are built.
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
    // Centred across the width but never closer to the left edge than the margin: a side of 400 in
    // a width of 500 starts at 50, provided the margin is no larger. The top stays at the margin.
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
    // Becoming visible before completion needs nothing here, as componentComplete() asks for the
    // polish itself.
    if (change == ItemVisibleHasChanged && value.boolValue && isComponentComplete())
        polish();
}

void RangeChart::updatePolish()
{
    // The chart may have been hidden again since the polish was requested; showing it once more
    // requests another.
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
    const qreal under = summaryHeight + keyRoom();
    // Worked out from the smallest cell, not the current one, so the size asked for does not grow
    // with the size given. Where no explicit size is set this resizes the item and comes back here
    // through geometryChange(); the second pass asks for the same size and so goes no further.
    setImplicitSize(extent(minimumCellSize) + 2 * margin, extent(minimumCellSize) + 2 * margin + under);
    // The cells are square, so the tighter of the two directions decides.
    const qreal room = std::min(width() - 2 * margin, height() - 2 * margin - under);
    // Rounded down to whole units, so a share of 23.7 gives 23. In too little room the minimum
    // wins, and the grid then reaches past the item's edges.
    m_cellSize = std::max(std::floor((room - kGaps * m_spacing) / kRanks), minimumCellSize);
    emit layoutChanged();
}

// A chart that is never shown (a page read as rows) costs no cells.
void RangeChart::buildCells()
{
    // The cells are built once and kept; later changes only repaint them.
    if (!m_cells.isEmpty())
        return;
    m_cells.reserve(engine::kClasses);
    for (int index = 0; index < engine::kClasses; ++index) {
        auto *cell = SkinFactory::createAs<RangeChartCell>(ScreenUrls::skin("RangeChartCell"), this);
        if (!cell) {
            // All cells or none: a partial grid would break the match between position and class
            // index. The emptied list lets the next polish try again.
            qDeleteAll(m_cells);
            m_cells.clear();
            return;
        }
        cell->setHand(this, index, QString::fromStdString(engine::HandClass::fromIndex(index).name()));
        connect(cell, &PushButton::clicked, this, [this, cell] { emit cellTapped(cell); });
        m_cells.append(cell);
    }
    // Catches up with everything the setters stored before there were cells.
    paintCells();
}

// Does nothing until the cells exist, so setters can call it at any time.
void RangeChart::paintCells()
{
    for (RangeChartCell *cell : std::as_const(m_cells)) {
        cell->setState(holds(cell->index()), change(cell->index()), cell->index() == m_dealtHand);
        cell->setLensState(lensState(cell->index()));
    }
}
