/*
 * Keeps the table-size buttons in step with the calculator's player count. A tap goes to tapped,
 * which stores the size, picks the short or the full list and has buildRows replace the buttons;
 * selections come back through the first handler into m_current. Which list is on show is told by
 * comparing list lengths, so the two lists must differ in length.
 */
#include "TableSizeRows.h"

#include "model/managers/LocalDataManager.h"
#include "view/components/ToggleButton.h"

#include <algorithm>

TableSizeRows::TableSizeRows(ChoiceRows::Handler onSelected, std::function<void()> onChanged)
    : m_rows(
          [this](ToggleButton *button) {
              m_current = button->record();
              if (m_onSelected)
                  m_onSelected(button);
          },
          [this](ToggleButton *button) { tapped(button); }),
      m_onSelected(std::move(onSelected)),
      m_onChanged(std::move(onChanged))
{
}

void TableSizeRows::appear(QQuickItem *group)
{
    m_group = group;
    const LocalDataManager &state = LocalDataManager::getInstance();
    m_full = state.playerfull();
    m_short = shortList(state.playerArraySmall(), m_full, state.totalPlayers());
    m_display = m_short;
    buildRows();
}

OptionTable TableSizeRows::shortList(const OptionTable &small, const OptionTable &full, int totalPlayers)
{
    OptionTable list = small;
    const auto size = std::find_if(full.begin(), full.end(), [totalPlayers](const OptionRecord &record) {
        return record.p >= 0 && record.data.toInt() == totalPlayers;
    });
    if (size == full.end() || list.size() < 2)
        return list;
    const qsizetype defaults = list.size() - 1;  // the last entry is "..."
    // The defaults run downwards, so the count of larger ones is the slot to replace. With 9, 6, 3
    // and a total of 8, larger is 1 and 8 replaces 6. With a total of 2, larger is 3, but defaults
    // - 1 caps it at 2 and 2 replaces 3.
    qsizetype larger = 0;
    for (qsizetype i = 0; i < defaults; ++i) {
        const int players = list[i].data.toInt();
        if (players == totalPlayers)
            return list;
        if (players > totalPlayers)
            ++larger;
    }
    // With fewer than five defaults the last one is replaced rather than "...".
    list[std::min<qsizetype>({larger, 4, defaults - 1})] = *size;
    return list;
}

void TableSizeRows::buildRows()
{
    const int rowCount = m_display.size() == m_full.size() ? 2 : 1;
    const QString totalPlayers = QString::number(LocalDataManager::getInstance().totalPlayers());
    m_rows.build(m_group, m_display, rowCount, totalPlayers);
    const QString caption = m_current.label;
    const auto &buttons = m_rows.buttons();
    const auto again = std::find_if(buttons.begin(), buttons.end(),
                                    [&caption](ToggleButton *button) { return button->label() == caption; });
    if (again != buttons.end())
        m_rows.select(*again);
}

void TableSizeRows::tapped(ToggleButton *button)
{
    const bool more = button->label() == MORE;
    if (!more)
        m_current = button->record();
    // Stored first, because shortList and buildRows read the count back from the state. A tap on
    // "..." leaves m_current alone and so stores the same size again.
    LocalDataManager::getInstance().setTotalPlayers(m_current.data.toInt());
    // From the short list "..." opens the full one; a "..." tapped while the full list is open
    // falls to the else branch and closes it.
    if (more && m_display.size() == m_short.size()) {
        m_display = m_full;
    } else {
        const LocalDataManager &state = LocalDataManager::getInstance();
        m_short = shortList(state.playerArraySmall(), m_full, state.totalPlayers());
        m_display = m_short;
    }
    buildRows();
    if (m_onChanged)
        m_onChanged();
}
