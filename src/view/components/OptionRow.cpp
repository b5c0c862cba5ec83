#include "OptionRow.h"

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
        layoutButtons();
}

void OptionRow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        layoutButtons();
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
// can be tapped before a frame has been drawn.
void OptionRow::layoutButtons()
{
    const QList<QQuickItem *> buttons = childItems();
    if (buttons.isEmpty())
        return;
    const qsizetype count = buttons.size();
    // n buttons of width w with n - 1 gaps fill the row: n w + (n - 1) gap = W.
    const qreal share = (width() - (count - 1) * kGap) / count;
    for (qsizetype i = 0; i < count; ++i) {
        buttons[i]->setPosition({i * (share + kGap), 0});
        buttons[i]->setSize({share, height()});
    }
}
