/*
 * Refuses to construct a manager when its access token is null.
 */
#include "BaseManager.h"

BaseManager::BaseManager(const void *accessToken)
{
    if (!accessToken)
        throw SingletonError();
}
