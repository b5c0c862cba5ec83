#pragma once

#include "framework/SimpleCommand.h"

// Answers SHOW_CALCULATION by asking for the result screen.
class CalculationCommand : public SimpleCommand
{
    Q_OBJECT
public:
    using SimpleCommand::SimpleCommand;
    void execute(const Notification &notification) override;
};
