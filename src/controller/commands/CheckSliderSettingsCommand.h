#pragma once

#include "framework/SimpleCommand.h"

// Opens the slider settings screen; the pressed row in the body is not needed.
class CheckSliderSettingsCommand : public SimpleCommand
{
    Q_OBJECT
public:
    using SimpleCommand::SimpleCommand;
    void execute(const Notification &notification) override;
};
