/*
 * Rebuilds its list on each run, so repeated execution adds no duplicates.
 */
#include "MacroCommand.h"

void MacroCommand::execute(const Notification &notification)
{
    m_subCommands.clear();
    initializeMacroCommand();
    for (const auto &factory : m_subCommands)
        runCommand(factory, notification, keeper());
}
