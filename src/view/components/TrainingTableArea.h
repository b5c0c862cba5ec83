#pragma once

#include "view/TableSeats.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>

class Picture;
class TrainingPods;

// The quiz's drawing area: the table picture stretched over it, one seat per
// player at its place, and the panels the quiz puts on it. Places are given
// in the table picture's own frame; sx and sy carry them to the area's size.
class TrainingTableArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TrainingTableArea(QQuickItem *parent = nullptr);

    // Puts the table picture in, stretched to the area.
    void showTable();
    // Adds one seat per player of the question, the hero at the bottom.
    void seatPlayers(const TableSeats::Question &question);
    // Adds a panel (made once, kept by its owner) scaled by sx, unless it is
    // in the area already; its look places it on the table.
    void addPanel(Picture *panel);
    // Takes out the table, the seats and the panels.
    void clear();

    Picture *table() const { return m_table; }
    const QList<TrainingPods *> &pods() const { return m_pods; }
    double sx() const;
    double sy() const;

private:
    QPointer<Picture> m_table;
    QList<TrainingPods *> m_pods;
    QList<QPointer<Picture>> m_panels;
};
