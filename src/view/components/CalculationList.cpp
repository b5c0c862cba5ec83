#include "CalculationList.h"

CalculationList::CalculationList(QQuickItem *parent) : QQuickItem(parent) {}

void CalculationList::setItems(const QVariantList &items)
{
    m_items = items;
    m_rowTexts.clear();
    m_rowTexts.reserve(items.size());
    for (const QVariant &item : items)
        m_rowTexts.append(rowText(item));
    emit itemsChanged();
}

QString CalculationList::rowText(const QVariant &item)
{
    if (item.typeId() == QMetaType::QStringList)
        return item.toStringList().join(QLatin1Char(','));
    if (item.typeId() == QMetaType::QVariantList) {
        QStringList groups;
        for (const QVariant &group : item.toList())
            groups.append(group.toString());
        return groups.join(QLatin1Char(','));
    }
    return item.toString();
}
