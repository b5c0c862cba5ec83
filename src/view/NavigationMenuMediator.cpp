#include "NavigationMenuMediator.h"

#include "view/components/NavigatorMenu.h"

NavigationMenuMediator::NavigationMenuMediator(NavigatorMenu *view) : BaseMediator(NAME, view) {}

void NavigationMenuMediator::init()
{
}
