#pragma once

#include <QQuickItem>

// One row of option buttons: as wide as the group it lies in, 50 high, its
// buttons sharing the width equally and overlapping by one unit so that
// neighbouring borders merge.
class OptionRow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr qreal kHeight = 50;
    static constexpr qreal kGap = -1;

    explicit OptionRow(QQuickItem *parent = nullptr);

    // Gives the children of `row` equal shares of its width, side by side
    // `gap` apart, each as high as the row.
    static void shareWidth(QQuickItem *row, qreal gap);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void followParentWidth();

    QMetaObject::Connection m_parentWidth;
};
