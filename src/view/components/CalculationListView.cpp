#include "CalculationListView.h"

#include "CalculationList.h"

CalculationListView::CalculationListView(QQuickItem *parent) : QQuickItem(parent) {}

void CalculationListView::setPageData(const QVariantList &rows)
{
    m_pageData = rows;
    if (m_list && isComponentComplete())
        m_list->setItems(rows);
    emit pageDataChanged();
}

void CalculationListView::componentComplete()
{
    QQuickItem::componentComplete();
    // The layout assigns the grid while it is built, after any data the
    // navigator handed over with the push.
    if (m_list && !m_pageData.isEmpty())
        m_list->setItems(m_pageData);
}
