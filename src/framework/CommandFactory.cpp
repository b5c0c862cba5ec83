/*
 * Creates, runs and disposes of a command. The keeper is set before execute() because a macro
 * passes it on to its sub-commands.
 */
#include "CommandFactory.h"

#include "Notification.h"
#include "SimpleCommand.h"

void runCommand(const CommandFactory &factory, const Notification &notification, QObject *keeper)
{
    std::unique_ptr<SimpleCommand> command = factory();
    command->setKeeper(keeper);
    command->execute(notification);
    if (command->isKeptAlive())
        command.release()->setParent(keeper);
}
