#pragma once

#include "view/components/ScreenView.h"

class SettingsListView;
class ToggleButton;

Q_MOC_INCLUDE("view/components/settings/SettingsListView.h")
Q_MOC_INCLUDE("view/components/ToggleButton.h")

// What the three choice screens of the settings have in common: the list of
// choices and the button back to the settings list.
class SettingsChoiceView : public ScreenView
{
    Q_OBJECT
    Q_PROPERTY(SettingsListView *list MEMBER m_list NOTIFY partsChanged)
    Q_PROPERTY(ToggleButton *backbtn MEMBER m_backbtn NOTIFY partsChanged)
public:
    using ScreenView::ScreenView;

    SettingsListView *list() const { return m_list; }
    ToggleButton *backbtn() const { return m_backbtn; }

signals:
    void partsChanged();

private:
    SettingsListView *m_list = nullptr;
    ToggleButton *m_backbtn = nullptr;
};
