#pragma once

#include "PushButton.h"

// One hand of the range chart: its name, whether the range holds it,
// whether it joined or left the range since the page before, and whether it
// is the hand singled out. The chart owns
// and places its cells; the look in RangeChartCell.qml paints one.
class RangeChartCell : public PushButton
{
    Q_OBJECT
    QML_ELEMENT
public:
    enum class Change { None, Joined, Left };
    Q_ENUM(Change)

private:
    Q_PROPERTY(int index READ index NOTIFY handChanged)
    Q_PROPERTY(QString label READ label NOTIFY handChanged)
    Q_PROPERTY(bool inRange READ inRange NOTIFY stateChanged)
    Q_PROPERTY(bool joined READ joined NOTIFY stateChanged)
    // Left the range; "left" is the item's anchor line.
    Q_PROPERTY(bool dropped READ dropped NOTIFY stateChanged)
    // The one hand its chart singles out (the quiz's dealt hand).
    Q_PROPERTY(bool dealt READ dealt NOTIFY stateChanged)
    Q_PROPERTY(bool pair READ pair NOTIFY handChanged)
    Q_PROPERTY(bool suited READ suited NOTIFY handChanged)

public:
    explicit RangeChartCell(QQuickItem *parent = nullptr);

    // Called once by the chart right after the look is built.
    void setHand(int index, const QString &label);

    int index() const { return m_index; }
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

signals:
    void handChanged();
    void stateChanged();

private:
    int m_index = -1;
    QString m_label;
    bool m_inRange = false;
    Change m_change = Change::None;
    bool m_dealt = false;
};
