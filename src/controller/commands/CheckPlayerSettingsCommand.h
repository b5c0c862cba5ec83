#pragma once

#include "framework/SimpleCommand.h"

// Opens the default-players screen; the pressed row in the body is not needed.
class CheckPlayerSettingsCommand : public SimpleCommand
{
    Q_OBJECT
public:
    using SimpleCommand::SimpleCommand;
    void execute(const Notification &notification) override;
};
