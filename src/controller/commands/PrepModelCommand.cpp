/*
 * Delegates to the DatabaseManager singleton, whose opened() signal AppReadyCommand may wait for.
 */
#include "PrepModelCommand.h"

#include "model/managers/DatabaseManager.h"

void PrepModelCommand::execute(const Notification &)
{
    DatabaseManager::getInstance().initialiseDB();
}
