#pragma once

#include "framework/SimpleCommand.h"

// Registers the root object's mediator, which drives navigation.
class PrepViewCommand : public SimpleCommand
{
    Q_OBJECT
public:
    using SimpleCommand::SimpleCommand;
    void execute(const Notification &notification) override;
};
