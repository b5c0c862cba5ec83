/*
 * Pairs the table size choice screen with its own mediator.
 */
#include "PlayerSettingsView.h"

#include "view/settings/PlayerSettingsViewMediator.h"

std::unique_ptr<BaseMediator> PlayerSettingsView::createMediator()
{
    return std::make_unique<PlayerSettingsViewMediator>(this);
}
