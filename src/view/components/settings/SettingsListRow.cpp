/*
 * Holds the state a row's look draws from. The list writes it through setters that signal only
 * when the value differs, so giving a row the state it already has causes no notification.
 */
#include "SettingsListRow.h"

#include "view/ScreenUrls.h"
#include "view/components/SkinFactory.h"

SettingsListRow::SettingsListRow(QQuickItem *parent) : PushButton(parent) {}

SettingsListRow *SettingsListRow::create(QQuickItem *parent)
{
    // Can be null when the look fails to build, so the caller checks before using the row.
    return SkinFactory::createAs<SettingsListRow>(ScreenUrls::skin("SettingsListRow"), parent);
}

void SettingsListRow::setLabel(const QString &label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit labelChanged();
}

void SettingsListRow::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    emit selectedChanged();
}

void SettingsListRow::setIndex(int index)
{
    if (m_index == index)
        return;
    m_index = index;
    emit indexChanged();
}

void SettingsListRow::setMultiple(bool multiple)
{
    if (m_multiple == multiple)
        return;
    m_multiple = multiple;
    emit multipleChanged();
}
