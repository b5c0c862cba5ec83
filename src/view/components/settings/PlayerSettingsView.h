#pragma once

#include "SettingsChoiceView.h"

// The settings screen that chooses the five table sizes the Shove and Call screens offer first.
class PlayerSettingsView : public SettingsChoiceView
{
    Q_OBJECT
    QML_ELEMENT
public:
    using SettingsChoiceView::SettingsChoiceView;

protected:
    std::unique_ptr<BaseMediator> createMediator() override;
};
