#pragma once

#include "ChoiceRows.h"
#include "types/OptionRecord.h"

#include <QPointer>

#include <functional>

class QQuickItem;
class ToggleButton;

// The table-size rows of the input screens: the short list of default sizes,
// the full list that "..." opens, and the size chosen. A size chosen that is
// not a default takes a default's place in the short list; every tap writes
// the size to the calculation state at once.
class TableSizeRows
{
public:
    static inline const QString MORE = QStringLiteral("...");

    // `onSelected` reports each selection; `onChanged` runs after a tap has
    // rebuilt the rows, for what depends on the table size.
    TableSizeRows(ChoiceRows::Handler onSelected, std::function<void()> onChanged);

    // Builds the rows from the calculation state, showing the short list.
    void appear(QQuickItem *group);

    // The table-size record chosen; its `p` is -1 only when none is.
    const OptionRecord &current() const { return m_current; }
    const QList<ToggleButton *> &buttons() const { return m_rows.buttons(); }

    // `small` (the defaults, largest first, then "...") with the record of
    // `full` for `totalPlayers` in place of a default when it is none of
    // them: the first default below it, else the last default.
    static OptionTable shortList(const OptionTable &small, const OptionTable &full, int totalPlayers);

private:
    void buildRows();
    void tapped(ToggleButton *button);

    ChoiceRows m_rows;
    ChoiceRows::Handler m_onSelected;
    std::function<void()> m_onChanged;
    QPointer<QQuickItem> m_group;
    OptionTable m_full;
    OptionTable m_short;
    OptionTable m_display;
    OptionRecord m_current;
};
