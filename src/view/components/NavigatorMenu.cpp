/*
 * Adds tabs to the bar as child items and clears them again.
 */
#include "NavigatorMenu.h"

#include "ToggleButton.h"
#include "view/NavigationMenuMediator.h"

NavigatorMenu::NavigatorMenu(QQuickItem *parent) : ScreenView(parent) {}

ToggleButton *NavigatorMenu::addTab()
{
    return ToggleButton::create(this);
}

void NavigatorMenu::removeAllTabs()
{
    // childItems() returns its list by value, so taking a child off the bar inside the loop does
    // not disturb the iteration.
    for (QQuickItem *child : childItems()) {
        child->setVisible(false);
        child->setParentItem(nullptr);
        child->deleteLater();
    }
}

std::unique_ptr<BaseMediator> NavigatorMenu::createMediator()
{
    return std::make_unique<NavigationMenuMediator>(this);
}
