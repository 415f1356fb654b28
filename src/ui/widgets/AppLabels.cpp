/*
 * Reads both texts afresh on each call; without a user the name is empty.
 */
#include "ui/widgets/AppLabels.h"

#include "backend/account/FitnessUser.h"
#include "ui/stack/UIManager.h"

QString UsernameHelper::Text()
{
    return FitnessUser::Instance ? FitnessUser::Instance->Username() : QString();
}

QString VersionUpdater::Text()
{
    return UIManager::AppID + " v" + UIManager::Version;
}
