#pragma once

#include "framework/SimpleCommand.h"

// Turns an analytics record into a report on the platform's service; a body
// that is no record, or a type that is neither a page nor a button, reports
// nothing.
class AnalyticsCommand : public SimpleCommand
{
    Q_OBJECT
public:
    using SimpleCommand::SimpleCommand;
    void execute(const Notification &notification) override;
};
