#include "NavigatorMenu.h"

#include "view/NavigationMenuMediator.h"

std::unique_ptr<BaseMediator> NavigatorMenu::createMediator()
{
    return std::make_unique<NavigationMenuMediator>(this);
}
