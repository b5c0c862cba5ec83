#include "TrainingTableArea.h"

#include "Picture.h"
#include "TrainingPods.h"

TrainingTableArea::TrainingTableArea(QQuickItem *parent) : QQuickItem(parent) {}

double TrainingTableArea::sx() const
{
    return width() / TableSeats::kFrameWidth;
}

double TrainingTableArea::sy() const
{
    return height() / TableSeats::kFrameHeight;
}

void TrainingTableArea::showTable()
{
    if (!m_table)
        m_table = Picture::create(QStringLiteral("PlayerTable"), this);
    if (!m_table)
        return;
    m_table->setTransformOrigin(QQuickItem::TopLeft);
    m_table->setPosition({0, 0});
    m_table->setSize({TableSeats::kFrameWidth, TableSeats::kFrameHeight});
    // A picture scales uniformly; a stretch to another shape takes the
    // smaller factor so nothing of the table is cut.
    m_table->setScale(std::min(sx(), sy()));
    m_table->setZ(-1);
}

void TrainingTableArea::seatPlayers(const TableSeats::Question &question)
{
    const QList<SeatRecord> records = TableSeats::layOut(question);
    const QList<TableSeats::Place> &places = TableSeats::places(question.players);
    for (qsizetype j = 0; j < records.size(); ++j) {
        auto *pod = new TrainingPods(this);
        const QPointF place = places.value(j).point;
        pod->setPosition({place.x() * sx(), place.y() * sy()});
        pod->setScale(sx());
        pod->setData(records[j]);
        m_pods.append(pod);
    }
}

void TrainingTableArea::addPanel(Picture *panel)
{
    if (!panel || panel->parentItem() == this)
        return;
    panel->setTransformOrigin(QQuickItem::TopLeft);
    panel->setScale(sx());
    panel->setParentItem(this);
    panel->setZ(1);
    m_panels.append(panel);
}

void TrainingTableArea::clear()
{
    for (TrainingPods *pod : std::as_const(m_pods)) {
        pod->setParentItem(nullptr);
        pod->deleteLater();
    }
    m_pods.clear();
    if (m_table) {
        m_table->setParentItem(nullptr);
        m_table->deleteLater();
    }
    for (const QPointer<Picture> &panel : std::as_const(m_panels))
        if (panel)
            panel->setParentItem(nullptr);
    m_panels.clear();
}
