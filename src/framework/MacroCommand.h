#pragma once

#include "CommandFactory.h"
#include "SimpleCommand.h"

#include <vector>

// Runs an ordered list of command kinds, each a fresh object, with the same
// notification.
class MacroCommand : public SimpleCommand
{
    Q_OBJECT
public:
    using SimpleCommand::SimpleCommand;

    void execute(const Notification &notification) final;

protected:
    template <typename Command>
    void addSubCommand() { m_subCommands.push_back(commandFactory<Command>()); }

private:
    // Subclasses fill the list here; it is called once, at the start of execute().
    virtual void initializeMacroCommand() = 0;

    std::vector<CommandFactory> m_subCommands;
};
