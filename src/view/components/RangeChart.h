#pragma once

#include "RangeChartCell.h"

#include "RangeNotation.h"
#include "model/DecisionValues.h"
#include "model/ShippedPlay.h"
#include "model/StackThresholds.h"
#include "utils/LensTexts.h"

#include <QList>
#include <QQuickItem>
#include <QString>

// A range as the 13 x 13 chart players know: pairs on the diagonal, suited
// hands above it, offsuit hands below, a cell lit for each hand the range
// holds. Given the range of the page before, it also marks the hands that
// joined the range and those that left it; it can single out one hand (the
// quiz's dealt hand). Range texts are read with the engine's range notation,
// the one parser of the app.
//
// The chart builds its 169 cells (RangeChartCell, each with its own look) at
// the first polish after it is shown, and lays out their grid: cells as large
// as the item allows, never smaller than minimumCellSize, centred across the
// width (`cellsArea`, `cellSize`, `spacing`), where each cell's look places
// itself by its row and column.
// implicitWidth and implicitHeight are the size the chart needs at the
// smallest cells, so that a look can scroll it when less room is given.
//
// A range that mixes a few hands (a payout scenario's, where no pure range
// comes close enough to the equilibrium) has them marked in every lens,
// with how often each is played; the key counts them and a tap says so.
//
// A lens chooses what the cells say: the range (mixed hands split), each
// hand's margin as a heat, or the largest stack up to which the hand stays
// in. The margins and the thresholds arrive from the database after the
// range; until then, or when the file cannot give them, the lens says so.
class RangeChart : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    // What a lens knows of its numbers.
    enum class Knowledge { Waiting, Known, Unavailable };
    Q_ENUM(Knowledge)
    // What the changes are counted against: the range of the page before, or
    // the chip-EV range of the same spot beside a payout scenario's.
    enum class Comparison { LastPage, ChipEv };
    Q_ENUM(Comparison)

private:
    Q_PROPERTY(RangeChartCell::Lens lens READ lens NOTIFY lensChanged)
    Q_PROPERTY(Knowledge margins READ margins NOTIFY lensChanged)
    Q_PROPERTY(Knowledge thresholds READ thresholds NOTIFY lensChanged)
    // How many hands the equilibrium mixes (0 until the margins are known).
    Q_PROPERTY(int mixedCount READ mixedCount NOTIFY lensChanged)
    // How many hands the shipped strategy mixes (ShippedPlay), and the key's
    // words for them: "2 hands mixed".
    Q_PROPERTY(int playedCount READ playedCount NOTIFY rangeChanged)
    Q_PROPERTY(QString playCaption READ playCaption NOTIFY rangeChanged)
    // The lens's line under the cells: what the numbers are, or why there are none.
    Q_PROPERTY(QString lensNote READ lensNote NOTIFY lensChanged)
    // The key's second line, once the numbers are known.
    Q_PROPERTY(QString lensDetail READ lensDetail NOTIFY lensChanged)
    // The up-to lens's caption of its mark for a hand in over two stretches.
    Q_PROPERTY(QString markCaption READ markCaption NOTIFY lensChanged)
    // The margins legend's ends, "Folding" and "Shoving" (or "Calling").
    Q_PROPERTY(QString actingWord READ actingWord NOTIFY lensChanged)
    // The margin, in big blinds, at which a cell takes its full colour.
    Q_PROPERTY(qreal heatScale READ heatScale CONSTANT)
    Q_PROPERTY(QString range READ range WRITE setRange NOTIFY rangeChanged)
    // False when the text is not a range (a message such as "No ranges found").
    Q_PROPERTY(bool readable READ readable NOTIFY rangeChanged)
    // True once given a range of the page before to compare with.
    Q_PROPERTY(bool comparing READ comparing NOTIFY rangeChanged)
    // How many hands joined and left since the page before, while comparing.
    Q_PROPERTY(int joinedCount READ joinedCount NOTIFY rangeChanged)
    Q_PROPERTY(int leftCount READ leftCount NOTIFY rangeChanged)
    // The key's words after each count: "joined", "left since the last page";
    // "added", "cut vs chip EV".
    Q_PROPERTY(QString joinedCaption READ joinedCaption NOTIFY rangeChanged)
    Q_PROPERTY(QString leftCaption READ leftCaption NOTIFY rangeChanged)
    // One hand to single out (the quiz's dealt hand), by grid index; -1: none.
    Q_PROPERTY(int dealtHand READ dealtHand WRITE setDealtHand NOTIFY dealtHandChanged)
    Q_PROPERTY(QString dealtHandName READ dealtHandName NOTIFY dealtHandChanged)
    Q_PROPERTY(qreal cellSize READ cellSize NOTIFY layoutChanged)
    // The gap between cells; a chart drawn scaled down wants a wider one.
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
    // The most room under the summary for the lens's key (a chart keeps
    // only what its key's lines take); 0 for a chart without one.
    Q_PROPERTY(qreal keyHeight READ keyHeight WRITE setKeyHeight NOTIFY layoutChanged)
    // Where the cells lie, in the chart's coordinates.
    Q_PROPERTY(QRectF cellsArea READ cellsArea NOTIFY layoutChanged)
public:
    static constexpr qreal minimumCellSize = 24;
    static constexpr qreal margin = 4;
    // Under the cells, the look's line that counts the changes.
    static constexpr qreal summaryHeight = 20;
    static constexpr qreal kHeatScale = 1.0;

    explicit RangeChart(QQuickItem *parent = nullptr);

    const QString &range() const { return m_range; }
    void setRange(const QString &range);
    // The range of the page before (or, with ChipEv, the chip-EV range);
    // empty: nothing to compare with.
    void setPreviousRange(const QString &range, Comparison against = Comparison::LastPage);
    // The hands the range's strategy plays part of the time; empty: none.
    void setPlay(const ShippedPlay &play);
    const ShippedPlay &play() const { return m_play; }
    int playedCount() const { return int(m_play.mixes().size()); }
    QString playCaption() const;
    QString joinedCaption() const;
    QString leftCaption() const;

    bool readable() const { return m_readable; }
    bool comparing() const { return m_comparing; }
    int joinedCount() const;
    int leftCount() const;
    qreal cellSize() const { return m_cellSize; }
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    qreal keyHeight() const { return m_keyHeight; }
    void setKeyHeight(qreal height);
    QRectF cellsArea() const;

    int dealtHand() const { return m_dealtHand; }
    void setDealtHand(int index);
    QString dealtHandName() const;

    bool holds(int index) const { return m_hands.test(size_t(index)); }
    RangeChartCell::Change change(int index) const;
    // What a tap on the cell tells the player through the lens on display:
    // the hand in or out and how it changed since the page before, its
    // margin, or the stacks over which it is in.
    QString describe(int index) const;

    RangeChartCell::Lens lens() const { return m_lens; }
    void setLens(RangeChartCell::Lens lens);
    // The decision the range is: a shove or a call.
    void setAct(LensTexts::Act act);
    Knowledge margins() const { return m_marginsKnowledge; }
    Knowledge thresholds() const { return m_thresholdsKnowledge; }
    // Null: the database could not give them. `inPrizeValue`: the margins
    // are tournament equity under payouts, in big blinds at the table's
    // average chip value, which the lens says.
    void setValues(const std::optional<DecisionValues> &values, bool inPrizeValue = false);
    // `currentTenths`: the stack of this page, whose stretch a hand in over
    // two shows.
    void setThresholds(const std::optional<StackThresholds> &thresholds, int currentTenths);
    int mixedCount() const { return m_values ? m_values->mixedCount() : 0; }
    QString lensNote() const;
    QString lensDetail() const;
    QString markCaption() const;
    QString actingWord() const;
    qreal heatScale() const { return kHeatScale; }

    // Null until the chart has been shown once.
    RangeChartCell *cell(int index) const;
    RangeChartCell *cell(const QString &hand) const;

signals:
    void rangeChanged();
    void layoutChanged();
    void dealtHandChanged();
    void lensChanged();
    void cellTapped(RangeChartCell *cell);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    void layOut();
    void buildCells();
    void paintCells();
    RangeChartCell::LensState lensState(int index) const;
    // A tap's text through the margins or the up-to lens.
    QString describeThroughLens(int index, const QString &hand) const;
    QString handName(int index) const;
    qreal extent(qreal cell) const;
    // What the lens's key takes under the summary now.
    qreal keyRoom() const;
    static bool read(const QString &text, engine::HandSet &hands);

    QString m_range;
    engine::HandSet m_hands;
    ShippedPlay m_play;
    engine::HandSet m_previous;
    bool m_readable = true;
    bool m_comparing = false;
    Comparison m_comparison = Comparison::LastPage;
    bool m_valuesInPrizeValue = false;
    int m_dealtHand = -1;
    qreal m_cellSize = minimumCellSize;
    qreal m_spacing = 1;
    qreal m_keyHeight = 0;
    QList<RangeChartCell *> m_cells;
    RangeChartCell::Lens m_lens = RangeChartCell::Lens::Range;
    LensTexts::Act m_act = LensTexts::Act::Shove;
    Knowledge m_marginsKnowledge = Knowledge::Waiting;
    Knowledge m_thresholdsKnowledge = Knowledge::Waiting;
    std::optional<DecisionValues> m_values;
    std::optional<StackThresholds> m_thresholdsData;
    int m_currentTenths = 0;
};
