/*
 * Scales the table frame to the item's size and manages the quiz's seats and visibility flags.
 * Both flags pass through show(), which signals once per change.
 */
#include "TrainingTableArea.h"

#include "TrainingPods.h"

TrainingTableArea::TrainingTableArea(QQuickItem *parent) : QQuickItem(parent) {}

// Area width over frame width: an area half as wide as the frame gives 0.5.
double TrainingTableArea::sx() const
{
    return width() / TableSeats::kFrameWidth;
}

double TrainingTableArea::sy() const
{
    return height() / TableSeats::kFrameHeight;
}

void TrainingTableArea::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        emit scaleChanged();
}

void TrainingTableArea::show(bool table, bool panels)
{
    if (m_tableShown == table && m_panelsShown == panels)
        return;
    m_tableShown = table;
    m_panelsShown = panels;
    emit shownChanged();
}

void TrainingTableArea::showTable()
{
    show(true, m_panelsShown);
}

void TrainingTableArea::showPanels()
{
    show(m_tableShown, true);
}

// Seats add to those already in m_pods, so call clear() between questions. If a seat cannot be
// created, the rest are skipped and the earlier ones stay.
void TrainingTableArea::seatPlayers(const TableSeats::Question &question)
{
    const QList<SeatRecord> records = TableSeats::layOut(question);
    const QList<TableSeats::Place> &places = TableSeats::places(question.players);
    for (qsizetype j = 0; j < records.size(); ++j) {
        TrainingPods *pod = TrainingPods::create(this);
        if (!pod)
            return;
        pod->setPlace(places.value(j).point);
        pod->setData(records[j]);
        m_pods.append(pod);
    }
}

void TrainingTableArea::clear()
{
    // Deletion waits for the event loop, so unparenting first takes the seat off the table at
    // once.
    for (TrainingPods *pod : std::as_const(m_pods)) {
        pod->setParentItem(nullptr);
        pod->deleteLater();
    }
    m_pods.clear();
    show(false, false);
}
