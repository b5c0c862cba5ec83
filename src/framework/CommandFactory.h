#pragma once

#include <functional>
#include <memory>

class SimpleCommand;

using CommandFactory = std::function<std::unique_ptr<SimpleCommand>()>;

template <typename Command>
CommandFactory commandFactory()
{
    return [] { return std::make_unique<Command>(); };
}

// Runs one fresh command; a command that asked to be kept alive outlives the
// call, owned by `keeper` until it finishes.
void runCommand(const CommandFactory &factory, const class Notification &notification,
                class QObject *keeper);
