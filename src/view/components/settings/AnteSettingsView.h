#pragma once

#include "SettingsChoiceView.h"

// The settings screen that chooses how antes are written on the Shove, Call and training screens.
class AnteSettingsView : public SettingsChoiceView
{
    Q_OBJECT
    QML_ELEMENT
public:
    using SettingsChoiceView::SettingsChoiceView;

protected:
    std::unique_ptr<BaseMediator> createMediator() override;
};
