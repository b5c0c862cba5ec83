#pragma once

#include "framework/SimpleCommand.h"
#include "platform/Orientation.h"

// Turns the window to landscape (rotated left) and then lays the training quiz
// over it. It lives until the turn has ended.
class ShowTrainingCommand : public SimpleCommand
{
    Q_OBJECT
public:
    using SimpleCommand::SimpleCommand;
    void execute(const Notification &notification) override;

private:
    void turned(Orientation::Kind after);
};
