/*
 * Pairs the ante choice screen with the mediator that drives it.
 */
#include "AnteSettingsView.h"

#include "view/settings/AnteSettingsViewMediator.h"

std::unique_ptr<BaseMediator> AnteSettingsView::createMediator()
{
    return std::make_unique<AnteSettingsViewMediator>(this);
}
