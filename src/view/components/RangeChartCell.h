#pragma once

#include "PushButton.h"

class RangeChart;

Q_MOC_INCLUDE("RangeChart.h")

// One hand of the range chart: its name, whether the range holds it,
// whether it joined or left the range since the page before, and whether it
// is the hand singled out; and what the chart's lens says of it: whether the
// equilibrium mixes it and how often it plays it, its margin as a heat, its
// stack threshold. The chart owns its cells and lays out the grid; the look
// in RangeChartCell.qml places one in its chart's grid by its row and column,
// and paints it.
class RangeChartCell : public PushButton
{
    Q_OBJECT
    QML_ELEMENT
public:
    enum class Change { None, Joined, Left };
    Q_ENUM(Change)
    // What the chart colours its cells by: the range, each hand's margin, or
    // the largest stack up to which it stays in.
    enum class Lens { Range, Margins, UpTo };
    Q_ENUM(Lens)

private:
    Q_PROPERTY(int index READ index NOTIFY handChanged)
    // Where the hand lies in its chart, counted from AA at the top left.
    Q_PROPERTY(RangeChart *chart READ chart NOTIFY handChanged)
    Q_PROPERTY(int row READ row NOTIFY handChanged)
    Q_PROPERTY(int column READ column NOTIFY handChanged)
    Q_PROPERTY(QString label READ label NOTIFY handChanged)
    Q_PROPERTY(bool inRange READ inRange NOTIFY stateChanged)
    Q_PROPERTY(bool joined READ joined NOTIFY stateChanged)
    // Left the range; "left" is the item's anchor line.
    Q_PROPERTY(bool dropped READ dropped NOTIFY stateChanged)
    // The one hand its chart singles out (the quiz's dealt hand).
    Q_PROPERTY(bool dealt READ dealt NOTIFY stateChanged)
    Q_PROPERTY(bool pair READ pair NOTIFY handChanged)
    Q_PROPERTY(bool suited READ suited NOTIFY handChanged)
    Q_PROPERTY(Lens lens READ lens NOTIFY lensStateChanged)
    // Played part of the time at the equilibrium, and how often (0 to 1).
    Q_PROPERTY(bool mixed READ mixed NOTIFY lensStateChanged)
    Q_PROPERTY(qreal playedShare READ playedShare NOTIFY lensStateChanged)
    // The range's own strategy plays the hand part of the time (a mix it
    // ships), and how often (0 to 1); in every lens.
    Q_PROPERTY(bool playMixed READ playMixed NOTIFY lensStateChanged)
    Q_PROPERTY(qreal playShare READ playShare NOTIFY lensStateChanged)
    // The margins lens: -1 (clearly out) to 1 (clearly in), 0 neutral.
    Q_PROPERTY(qreal heat READ heat NOTIFY lensStateChanged)
    // The up-to lens: the threshold the cell shows ("13.3", "25+", "–"), and
    // whether the hand is in over a second stretch of stacks as well.
    Q_PROPERTY(QString lensText READ lensText NOTIFY lensStateChanged)
    Q_PROPERTY(bool marked READ marked NOTIFY lensStateChanged)

public:
    explicit RangeChartCell(QQuickItem *parent = nullptr);

    // Called once by the chart right after the look is built.
    void setHand(RangeChart *chart, int index, const QString &label);

    int index() const { return m_index; }
    RangeChart *chart() const { return m_chart; }
    int row() const;
    int column() const;
    const QString &label() const { return m_label; }
    bool inRange() const { return m_inRange; }
    Change change() const { return m_change; }
    bool joined() const { return m_change == Change::Joined; }
    bool dropped() const { return m_change == Change::Left; }
    bool dealt() const { return m_dealt; }
    // Read from the hand's name: "TT", "T9s", "T9o".
    bool pair() const { return m_label.size() == 2; }
    bool suited() const { return m_label.endsWith(QLatin1Char('s')); }
    void setState(bool inRange, Change change, bool dealt);

    struct LensState
    {
        Lens lens = Lens::Range;
        bool mixed = false;
        qreal playedShare = 0;
        bool playMixed = false;
        qreal playShare = 0;
        qreal heat = 0;
        QString lensText;
        bool marked = false;
        bool operator==(const LensState &) const = default;
    };
    Lens lens() const { return m_lensState.lens; }
    bool mixed() const { return m_lensState.mixed; }
    qreal playedShare() const { return m_lensState.playedShare; }
    bool playMixed() const { return m_lensState.playMixed; }
    qreal playShare() const { return m_lensState.playShare; }
    qreal heat() const { return m_lensState.heat; }
    const QString &lensText() const { return m_lensState.lensText; }
    bool marked() const { return m_lensState.marked; }
    void setLensState(const LensState &state);

signals:
    void handChanged();
    void stateChanged();
    void lensStateChanged();

private:
    RangeChart *m_chart = nullptr;
    int m_index = -1;
    QString m_label;
    bool m_inRange = false;
    Change m_change = Change::None;
    bool m_dealt = false;
    LensState m_lensState;
};
