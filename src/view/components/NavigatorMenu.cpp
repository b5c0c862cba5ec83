#include "NavigatorMenu.h"

#include "OptionRow.h"
#include "ToggleButton.h"
#include "view/NavigationMenuMediator.h"

NavigatorMenu::NavigatorMenu(QQuickItem *parent) : ScreenView(parent)
{
    setImplicitHeight(kHeight);
}

ToggleButton *NavigatorMenu::addTab()
{
    return ToggleButton::create(this);
}

void NavigatorMenu::removeAllTabs()
{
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

void NavigatorMenu::itemChange(ItemChange change, const ItemChangeData &value)
{
    ScreenView::itemChange(change, value);
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange)
        OptionRow::shareWidth(this, 0);
}

void NavigatorMenu::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    ScreenView::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        OptionRow::shareWidth(this, 0);
}
