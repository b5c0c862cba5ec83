#pragma once

#include "framework/SimpleCommand.h"
#include "platform/Orientation.h"

// Turns the window back to its default orientation, shows the main view again
// and then sends the notification named in the body, if any.
class HideTrainingCommand : public SimpleCommand
{
    Q_OBJECT
public:
    using SimpleCommand::SimpleCommand;
    void execute(const Notification &notification) override;

private:
    void turned(Orientation::Kind after);

    QString m_pending;
    bool m_retried = false;
};
