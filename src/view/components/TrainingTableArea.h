#pragma once

#include "view/TableSeats.h"

#include <QList>
#include <QQuickItem>

class Picture;
class TrainingPods;

Q_MOC_INCLUDE("view/components/Picture.h")

// The quiz's drawing area: the table picture stretched over it, one seat per
// player at its place, and the score and pot panels. Places are given in the
// table picture's own frame; sx and sy carry them to the area's size. Its
// layout (TrainingTable.qml) declares the table and the panels and scales
// them; the area says which are shown.
class TrainingTableArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Picture *scorepanel MEMBER m_scorePanel NOTIFY partsChanged)
    Q_PROPERTY(Picture *middlepanel MEMBER m_middlePanel NOTIFY partsChanged)
    Q_PROPERTY(qreal sx READ sx NOTIFY scaleChanged)
    Q_PROPERTY(qreal sy READ sy NOTIFY scaleChanged)
    Q_PROPERTY(bool tableShown READ tableShown NOTIFY shownChanged)
    Q_PROPERTY(bool panelsShown READ panelsShown NOTIFY shownChanged)
public:
    explicit TrainingTableArea(QQuickItem *parent = nullptr);

    // Puts the table picture in, stretched to the area.
    void showTable();
    // Adds one seat per player of the question, the hero at the bottom.
    void seatPlayers(const TableSeats::Question &question);
    // Puts the score and pot panels on the table.
    void showPanels();
    // Takes out the table, the seats and the panels.
    void clear();

    Picture *scorePanel() const { return m_scorePanel; }
    Picture *middlePanel() const { return m_middlePanel; }
    const QList<TrainingPods *> &pods() const { return m_pods; }
    bool tableShown() const { return m_tableShown; }
    bool panelsShown() const { return m_panelsShown; }
    double sx() const;
    double sy() const;

signals:
    void partsChanged();
    void scaleChanged();
    void shownChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void show(bool table, bool panels);

    Picture *m_scorePanel = nullptr;
    Picture *m_middlePanel = nullptr;
    QList<TrainingPods *> m_pods;
    bool m_tableShown = false;
    bool m_panelsShown = false;
};
