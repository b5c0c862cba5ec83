/*
 * Keeps one choice among buttons that ButtonRows creates. Preselection, default and plain taps all
 * end in select(), which records the button and then calls the owner.
 */
#include "ChoiceRows.h"

#include "view/components/ButtonRows.h"
#include "view/components/ToggleButton.h"

#include <QQuickItem>

ChoiceRows::ChoiceRows(Handler onSelected, Handler onTap)
    : m_onSelected(std::move(onSelected)), m_onTap(std::move(onTap))
{
}

void ChoiceRows::build(QQuickItem *group, const OptionTable &records, int rowCount, const QString &selectedData,
                       bool abbr)
{
    // Runs while m_group still names the old group, and before the early return, so empty records
    // leave no buttons or choice behind.
    clear();
    m_group = group;
    if (!group || records.isEmpty())
        return;
    const qsizetype rows = std::max(1, rowCount);
    // Rounds up: 7 records in 2 rows give (7 + 1) / 2 = 4, so rows of 4 and 3.
    const qsizetype perRow = (records.size() + rows - 1) / rows;
    for (qsizetype first = 0; first < records.size(); first += perRow)
        ButtonRows::getButtonRow(
            group, records.mid(first, perRow), m_buttons, [this](ToggleButton *button) { tapped(button); },
            selectedData, [this](ToggleButton *button) { select(button); }, abbr);
}

void ChoiceRows::clear()
{
    if (m_group)
        ButtonRows::clearGroup(m_group, m_buttons);
    m_buttons.clear();
    m_current = nullptr;
}

void ChoiceRows::select(ToggleButton *button)
{
    button->setSelected(true);
    m_current = button;
    // Called last, because handlers read currentRecord().
    if (m_onSelected)
        m_onSelected(button);
}

void ChoiceRows::choose(ToggleButton *button)
{
    if (m_current)
        m_current->setSelected(false);
    select(button);
}

void ChoiceRows::selectFirstIfNone()
{
    if (!m_current && !m_buttons.isEmpty())
        select(m_buttons.first());
}

OptionRecord ChoiceRows::currentRecord() const
{
    return m_current ? m_current->record() : OptionRecord{};
}

void ChoiceRows::tapped(ToggleButton *button)
{
    if (m_onTap)
        m_onTap(button);
    else
        choose(button);
}
