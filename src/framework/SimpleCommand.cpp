/*
 * Defers deletion to the event loop, since finish() is called from the command's own handlers.
 */
#include "SimpleCommand.h"

void SimpleCommand::finish()
{
    if (m_keptAlive)
        deleteLater();
}
