/*
 * Sub-commands run in the order added, each receiving the startup notification.
 */
#include "StartupCommand.h"

#include "InitCommand.h"
#include "PrepModelCommand.h"
#include "PrepViewCommand.h"

void StartupCommand::initializeMacroCommand()
{
    addSubCommand<PrepModelCommand>();
    addSubCommand<PrepViewCommand>();
    addSubCommand<InitCommand>();
}
