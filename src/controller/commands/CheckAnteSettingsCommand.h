#pragma once

#include "framework/SimpleCommand.h"

// Opens the ante settings screen.
class CheckAnteSettingsCommand : public SimpleCommand
{
    Q_OBJECT
public:
    using SimpleCommand::SimpleCommand;
    void execute(const Notification &notification) override;
};
