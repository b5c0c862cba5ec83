#pragma once

#include <QQuickItem>
#include <QVariantList>

class CalculationList;

Q_MOC_INCLUDE("view/components/CalculationList.h")

// A grid page of the result screen's shove panel: one range grid. The page's
// data, handed over when the page is pushed, becomes the grid's items; a page
// pushed without data shows an empty grid until it is given rows.
class CalculationListView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CalculationList *list MEMBER m_list NOTIFY partsChanged)
    Q_PROPERTY(QVariantList pageData READ pageData WRITE setPageData NOTIFY pageDataChanged)
public:
    explicit CalculationListView(QQuickItem *parent = nullptr);

    CalculationList *list() const { return m_list; }
    const QVariantList &pageData() const { return m_pageData; }
    void setPageData(const QVariantList &rows);

signals:
    void partsChanged();
    void pageDataChanged();

protected:
    void componentComplete() override;

private:
    CalculationList *m_list = nullptr;
    QVariantList m_pageData;
};
