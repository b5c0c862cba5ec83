#include "OptionRow.h"

#include <cmath>

OptionRow::OptionRow(QQuickItem *parent) : QQuickItem(parent)
{
    setImplicitHeight(kHeight);
    setHeight(kHeight);
    followParentWidth();
}

void OptionRow::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged)
        followParentWidth();
    else if (change == ItemChildAddedChange || change == ItemChildRemovedChange)
        shareWidth(this, kGap);
}

void OptionRow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        shareWidth(this, kGap);
}

void OptionRow::followParentWidth()
{
    disconnect(m_parentWidth);
    QQuickItem *group = parentItem();
    if (!group)
        return;
    m_parentWidth = connect(group, &QQuickItem::widthChanged, this, [this, group] { setWidth(group->width()); });
    setWidth(group->width());
}

// Laid out at once rather than at the next polish, so that a row just built
// can be tapped before a frame has been drawn. Edges fall on whole units:
// a border at a fraction of a pixel is lost where a neighbour repaints.
void OptionRow::shareWidth(QQuickItem *row, qreal gap)
{
    const QList<QQuickItem *> children = row->childItems();
    if (children.isEmpty())
        return;
    const qsizetype count = children.size();
    // n children of width w with n - 1 gaps fill the row: n w + (n - 1) gap = W.
    const qreal shares = row->width() - (count - 1) * gap;
    const auto edge = [&](qsizetype i) { return std::round(i * shares / count); };
    for (qsizetype i = 0; i < count; ++i) {
        children[i]->setPosition({edge(i) + i * gap, 0});
        children[i]->setSize({edge(i + 1) - edge(i), row->height()});
    }
}
