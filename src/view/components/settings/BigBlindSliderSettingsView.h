#pragma once

#include "SettingsChoiceView.h"

// The settings screen that chooses the step of the stack slider on the Shove and Call screens.
class BigBlindSliderSettingsView : public SettingsChoiceView
{
    Q_OBJECT
    QML_ELEMENT
public:
    using SettingsChoiceView::SettingsChoiceView;

protected:
    std::unique_ptr<BaseMediator> createMediator() override;
};
