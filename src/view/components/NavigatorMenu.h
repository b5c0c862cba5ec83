#pragma once

#include "ScreenView.h"

class ToggleButton;

// The tab bar: a row of tabs, which the layout sizes and shares its width
// among. Its mediator builds the tabs.
class NavigatorMenu : public ScreenView
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit NavigatorMenu(QQuickItem *parent = nullptr);

    // A new tab at the end of the bar, with its look.
    ToggleButton *addTab();
    // Takes every tab out of the bar; they are deleted once the press that
    // may have led here is over.
    void removeAllTabs();

protected:
    std::unique_ptr<BaseMediator> createMediator() override;
};
