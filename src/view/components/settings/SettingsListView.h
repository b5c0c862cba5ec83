#pragma once

#include "types/OptionRecord.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>

class SettingsListRow;

// The list of the settings sub-screens: one full-width row per option record,
// showing its label, scrolled by dragging and operated by taps. The look
// supplies `rowGroup`, the content of its scrolling area, where the list puts
// its rows and the rows' look stacks them by their index, at once, so a row
// can be tapped as soon as it is built.
//
// With single selection a tap selects its row; a tap on the selected row
// changes nothing. With multiple selection a tap toggles its row, and the
// selection is kept in the order the rows were chosen: rows chosen from code
// first, in the order given, then each tapped row at the end. `changed` is
// emitted only when a tap changes the selection, never when code sets it.
class SettingsListView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *rowGroup READ rowGroup WRITE setRowGroup NOTIFY partsChanged)
    Q_PROPERTY(bool allowMultipleSelection READ allowMultipleSelection WRITE setAllowMultipleSelection
                   NOTIFY allowMultipleSelectionChanged)
    Q_PROPERTY(int count READ count NOTIFY itemsChanged)
public:
    explicit SettingsListView(QQuickItem *parent = nullptr);

    QQuickItem *rowGroup() const { return m_rowGroup; }
    void setRowGroup(QQuickItem *group);
    bool allowMultipleSelection() const { return m_multiple; }
    void setAllowMultipleSelection(bool multiple);

    void setItems(const OptionTable &items);
    const OptionTable &items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    // Null for an index outside the list.
    SettingsListRow *row(int index) const;

    // The first selected row in selection order, or -1.
    int selectedIndex() const { return m_selection.isEmpty() ? -1 : m_selection.first(); }
    void setSelectedIndex(int index);
    // In selection order. Indices outside the list and repeats are dropped.
    QList<int> selectedIndices() const { return m_selection; }
    void setSelectedIndices(const QList<int> &indices);

signals:
    void changed();
    void partsChanged();
    void allowMultipleSelectionChanged();
    void itemsChanged();

private:
    void buildRows();
    void tap(int index);
    void showSelection();

    OptionTable m_items;
    QList<int> m_selection;
    bool m_multiple = false;
    QPointer<QQuickItem> m_rowGroup;
    QList<QPointer<SettingsListRow>> m_rows;
};
