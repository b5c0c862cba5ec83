#pragma once

#include "framework/SimpleCommand.h"

// Loads the settings and value tables, rebuilds the tab bar and shows the Shove screen.
class DatabaseReadyCommand : public SimpleCommand
{
    Q_OBJECT
public:
    using SimpleCommand::SimpleCommand;
    void execute(const Notification &notification) override;
};
