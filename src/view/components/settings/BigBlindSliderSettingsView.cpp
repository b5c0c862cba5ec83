/*
 * Pairs the slider step choice screen with the mediator that drives it.
 */
#include "BigBlindSliderSettingsView.h"

#include "view/settings/BigBlindSliderSettingsViewMediator.h"

std::unique_ptr<BaseMediator> BigBlindSliderSettingsView::createMediator()
{
    return std::make_unique<BigBlindSliderSettingsViewMediator>(this);
}
