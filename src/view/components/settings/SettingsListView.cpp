/*
 * Keeps the option records, the selection and the built rows in step. The selection holds table
 * indices, and each path that changes it or rebuilds the rows ends in showSelection(), which
 * passes it on to the rows. New items clear the selection, so callers set the items first and the
 * selection after.
 */
#include "SettingsListView.h"

#include "SettingsListRow.h"

SettingsListView::SettingsListView(QQuickItem *parent) : QQuickItem(parent) {}

void SettingsListView::setRowGroup(QQuickItem *group)
{
    if (m_rowGroup == group)
        return;
    m_rowGroup = group;
    buildRows();
    emit partsChanged();
}

void SettingsListView::setAllowMultipleSelection(bool multiple)
{
    if (m_multiple == multiple)
        return;
    m_multiple = multiple;
    // Going back to single selection keeps the row chosen first: {2, 0, 4} becomes {2}.
    if (!m_multiple && m_selection.size() > 1)
        m_selection = {m_selection.first()};
    for (const QPointer<SettingsListRow> &row : std::as_const(m_rows))
        if (row)
            row->setMultiple(m_multiple);
    showSelection();
    emit allowMultipleSelectionChanged();
}

void SettingsListView::setItems(const OptionTable &items)
{
    m_items = items;
    m_selection.clear();
    buildRows();
    emit itemsChanged();
}

SettingsListRow *SettingsListView::row(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows[index].data() : nullptr;
}

void SettingsListView::setSelectedIndex(int index)
{
    setSelectedIndices(index < 0 ? QList<int>{} : QList<int>{index});
}

void SettingsListView::setSelectedIndices(const QList<int> &indices)
{
    QList<int> selection;
    // With three items, {2, 5, 2, 0} becomes {2, 0}: 5 is outside and the second 2 a repeat.
    // Single selection then keeps {2}.
    for (int index : indices)
        if (index >= 0 && index < count() && !selection.contains(index))
            selection.append(index);
    if (!m_multiple && selection.size() > 1)
        selection = {selection.first()};
    m_selection = selection;
    showSelection();
}

void SettingsListView::buildRows()
{
    for (const QPointer<SettingsListRow> &row : std::as_const(m_rows))
        if (row) {
            // The tap that rebuilds the list may still be under way on a row.
            row->setParentItem(nullptr);
            row->deleteLater();
        }
    m_rows.clear();
    if (!m_rowGroup)
        return;
    int place = 0;
    for (int index = 0; index < count(); ++index) {
        SettingsListRow *row = SettingsListRow::create(m_rowGroup);
        m_rows.append(row);  // null when the look failed, which has said why
        if (!row)
            continue;
        // A row that failed keeps its null entry in `m_rows` but takes no place, so the look has
        // no gap to stack around. If item 1 of three fails, item 2 is drawn at place 1, while its
        // tap still reports table index 2.
        row->setIndex(place++);
        row->setLabel(m_items[index].label);
        row->setMultiple(m_multiple);
        connect(row, &SettingsListRow::clicked, this, [this, index] { tap(index); });
    }
    showSelection();
}

void SettingsListView::tap(int index)
{
    if (m_multiple) {
        if (!m_selection.removeOne(index))
            m_selection.append(index);
    } else {
        if (m_selection == QList<int>{index})
            return;
        m_selection = {index};
    }
    showSelection();
    emit changed();
}

void SettingsListView::showSelection()
{
    for (int index = 0; index < m_rows.size(); ++index)
        if (SettingsListRow *row = m_rows[index])
            row->setSelected(m_selection.contains(index));
}
