#pragma once

#include "framework/SimpleCommand.h"

// Turns an analytics record into a report; reporting never affects the app,
// so every error is dropped here.
class AnalyticsCommand : public SimpleCommand
{
    Q_OBJECT
public:
    using SimpleCommand::SimpleCommand;
    void execute(const Notification &notification) override;
};
