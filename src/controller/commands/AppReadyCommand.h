#pragma once

#include "framework/SimpleCommand.h"

// Sends DATABASE_READY as soon as the range database is open: at once if it
// is, otherwise when it emits opened().
class AppReadyCommand : public SimpleCommand
{
    Q_OBJECT
public:
    using SimpleCommand::SimpleCommand;
    void execute(const Notification &notification) override;
};
