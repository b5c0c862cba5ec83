#pragma once

#include "RangeChartCell.h"

#include "RangeNotation.h"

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
// the first polish after it is shown, and places them: as large as the item
// allows, never smaller than minimumCellSize, centred across the width.
// implicitWidth and implicitHeight are the size the chart needs at the
// smallest cells, so that a look can scroll it when less room is given.
class RangeChart : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString range READ range WRITE setRange NOTIFY rangeChanged)
    // False when the text is not a range (a message such as "No ranges found").
    Q_PROPERTY(bool readable READ readable NOTIFY rangeChanged)
    // True once given a range of the page before to compare with.
    Q_PROPERTY(bool comparing READ comparing NOTIFY rangeChanged)
    // How many hands joined and left since the page before, while comparing.
    Q_PROPERTY(int joinedCount READ joinedCount NOTIFY rangeChanged)
    Q_PROPERTY(int leftCount READ leftCount NOTIFY rangeChanged)
    // One hand to single out (the quiz's dealt hand), by grid index; -1: none.
    Q_PROPERTY(int dealtHand READ dealtHand WRITE setDealtHand NOTIFY dealtHandChanged)
    Q_PROPERTY(QString dealtHandName READ dealtHandName NOTIFY dealtHandChanged)
    Q_PROPERTY(qreal cellSize READ cellSize NOTIFY layoutChanged)
    // The gap between cells; a chart drawn scaled down wants a wider one.
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
    // Where the cells lie, in the chart's coordinates.
    Q_PROPERTY(QRectF cellsArea READ cellsArea NOTIFY layoutChanged)
public:
    static constexpr qreal minimumCellSize = 24;
    static constexpr qreal margin = 4;
    // Under the cells, the look's line that counts the changes.
    static constexpr qreal summaryHeight = 20;

    explicit RangeChart(QQuickItem *parent = nullptr);

    const QString &range() const { return m_range; }
    void setRange(const QString &range);
    // The range of the page before; empty: nothing to compare with.
    void setPreviousRange(const QString &range);

    bool readable() const { return m_readable; }
    bool comparing() const { return m_comparing; }
    int joinedCount() const;
    int leftCount() const;
    qreal cellSize() const { return m_cellSize; }
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    QRectF cellsArea() const;

    int dealtHand() const { return m_dealtHand; }
    void setDealtHand(int index);
    QString dealtHandName() const;

    bool holds(int index) const { return m_hands.test(size_t(index)); }
    RangeChartCell::Change change(int index) const;
    // What a tap on the cell tells the player: the hand, in or out, and how
    // it changed since the page before.
    QString describe(int index) const;

    // Null until the chart has been shown once.
    RangeChartCell *cell(int index) const;
    RangeChartCell *cell(const QString &hand) const;

signals:
    void rangeChanged();
    void layoutChanged();
    void dealtHandChanged();
    void cellTapped(RangeChartCell *cell);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    void layOut();
    void buildCells();
    void placeCells();
    void paintCells();
    qreal extent(qreal cell) const;
    static bool read(const QString &text, engine::HandSet &hands);

    QString m_range;
    engine::HandSet m_hands;
    engine::HandSet m_previous;
    bool m_readable = true;
    bool m_comparing = false;
    int m_dealtHand = -1;
    qreal m_cellSize = minimumCellSize;
    qreal m_spacing = 1;
    QList<RangeChartCell *> m_cells;
};
