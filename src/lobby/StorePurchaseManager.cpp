/*
 * Builds the manager on the first call; later calls return the same one.
 */
#include "lobby/StorePurchaseManager.h"

StorePurchaseManager& StorePurchaseManager::sharedHelper()
{
    static StorePurchaseManager helper;
    return helper;
}
