#pragma once

#include <QQuickItem>

// The big-blind page of the shove panel: shown when the walk reaches the big
// blind, where there is no shove range to look up. Its text is the layout's.
class CalculationBBLabel : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *label MEMBER m_label NOTIFY partsChanged)
public:
    explicit CalculationBBLabel(QQuickItem *parent = nullptr);

    QQuickItem *label() const { return m_label; }

signals:
    void partsChanged();

private:
    QQuickItem *m_label = nullptr;
};
