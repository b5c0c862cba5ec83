#pragma once

#include "framework/SimpleCommand.h"

// Creates the analytics tracker where the platform has the service.
class InitCommand : public SimpleCommand
{
    Q_OBJECT
public:
    using SimpleCommand::SimpleCommand;
    void execute(const Notification &notification) override;
};
