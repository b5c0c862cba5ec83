#pragma once

#include "framework/MacroCommand.h"

// Opens the database, registers the root's mediator, then starts analytics.
class StartupCommand : public MacroCommand
{
    Q_OBJECT
public:
    using MacroCommand::MacroCommand;

private:
    void initializeMacroCommand() override;
};
