#pragma once

#include "model/ShippedPlay.h"

#include <QQuickItem>
#include <QStringList>
#include <QVariantList>

class RangeChart;
class ToggleButton;

Q_MOC_INCLUDE("view/components/RangeChart.h")
Q_MOC_INCLUDE("view/components/ToggleButton.h")

// The range grid: one row per hand group of a grouped range (pairs first, then
// one row per high card), or a plain text as a row of its own. The layout
// shows rowTexts in a kinetic list; touching it only scrolls.
//
// The same range has a second face, the 13 x 13 chart. Which face the grid
// shows is its owner's choice (chartShown); items that are not a range (a
// plain message), and no items at all, are shown as rows whatever the choice.
// The chart face carries the switch of the chart's lenses (range, margins,
// stack thresholds); which one is on is also the owner's choice.
class CalculationList : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Each item is a list of hand-group texts, a plain text, or empty (a row
    // that stays in its place and shows nothing).
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(QStringList rowTexts READ rowTexts NOTIFY itemsChanged)
    // The scrolling list of the layout (a ListView).
    Q_PROPERTY(QQuickItem *listView MEMBER m_listView NOTIFY partsChanged)
    // The chart of the layout, which reads the items as a range text.
    Q_PROPERTY(RangeChart *chart READ chart WRITE setChart NOTIFY partsChanged)
    Q_PROPERTY(bool chartShown READ chartShown WRITE setChartShown NOTIFY faceChanged)
    // The face on display: the chart when chosen and the items are a range.
    Q_PROPERTY(bool showsChart READ showsChart NOTIFY faceChanged)
    // The chart face's lens switch: one button per lens.
    Q_PROPERTY(ToggleButton *rangeLensButton MEMBER m_rangeLensButton NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *marginsLensButton MEMBER m_marginsLensButton NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *upToLensButton MEMBER m_upToLensButton NOTIFY partsChanged)
public:
    explicit CalculationList(QQuickItem *parent = nullptr);

    const QVariantList &items() const { return m_items; }
    // New items mix nothing until setPlay() says otherwise.
    void setItems(const QVariantList &items);
    // The hands the range's strategy plays part of the time, which the
    // chart marks.
    void setPlay(const ShippedPlay &play);
    bool hasItems() const { return !m_items.isEmpty(); }
    const QStringList &rowTexts() const { return m_rowTexts; }
    QQuickItem *listView() const { return m_listView; }
    RangeChart *chart() const { return m_chart; }
    void setChart(RangeChart *chart);
    bool chartShown() const { return m_chartShown; }
    void setChartShown(bool shown);
    bool showsChart() const;
    ToggleButton *rangeLensButton() const { return m_rangeLensButton; }
    ToggleButton *marginsLensButton() const { return m_marginsLensButton; }
    ToggleButton *upToLensButton() const { return m_upToLensButton; }
    // The items of the page before, whose range the chart marks changes
    // against; empty: nothing to compare with.
    void setPreviousItems(const QVariantList &items);
    // The items of the chip-EV range of the same spot, for a payout
    // scenario's range: the chart marks what the payouts add and cut.
    void setChipEvItems(const QVariantList &items);

    // The text a row shows for one item: its groups joined by commas, the
    // text itself, or nothing.
    static QString rowText(const QVariant &item);
    // The items as one range text: every hand group, in order, by commas.
    static QString rangeText(const QVariantList &items);

signals:
    void itemsChanged();
    void partsChanged();
    void faceChanged();

private:
    QVariantList m_items;
    QStringList m_rowTexts;
    QQuickItem *m_listView = nullptr;
    RangeChart *m_chart = nullptr;
    bool m_chartShown = false;
    QVariantList m_previousItems;
    ShippedPlay m_play;
    bool m_againstChipEv = false;
    ToggleButton *m_rangeLensButton = nullptr;
    ToggleButton *m_marginsLensButton = nullptr;
    ToggleButton *m_upToLensButton = nullptr;
};
