#pragma once

#include "framework/SimpleCommand.h"

// Starts opening the range database; it returns at once.
class PrepModelCommand : public SimpleCommand
{
    Q_OBJECT
public:
    using SimpleCommand::SimpleCommand;
    void execute(const Notification &notification) override;
};
