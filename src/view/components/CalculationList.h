#pragma once

#include <QQuickItem>
#include <QStringList>
#include <QVariantList>

// The range grid: one row per hand group of a grouped range (pairs first, then
// one row per high card), or a plain text as a row of its own. The layout
// shows rowTexts in a kinetic list; touching it only scrolls.
class CalculationList : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Each item is a list of hand-group texts, a plain text, or empty (a row
    // that stays in its place and shows nothing).
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(QStringList rowTexts READ rowTexts NOTIFY itemsChanged)
    // The scrolling list of the layout (a ListView).
    Q_PROPERTY(QQuickItem *listView MEMBER m_listView NOTIFY partsChanged)
public:
    explicit CalculationList(QQuickItem *parent = nullptr);

    const QVariantList &items() const { return m_items; }
    void setItems(const QVariantList &items);
    bool hasItems() const { return !m_items.isEmpty(); }
    const QStringList &rowTexts() const { return m_rowTexts; }
    QQuickItem *listView() const { return m_listView; }

    // The text a row shows for one item: its groups joined by commas, the
    // text itself, or nothing.
    static QString rowText(const QVariant &item);

signals:
    void itemsChanged();
    void partsChanged();

private:
    QVariantList m_items;
    QStringList m_rowTexts;
    QQuickItem *m_listView = nullptr;
};
