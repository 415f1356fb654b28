#pragma once

#include "backend/records/QueryPair.h"
#include "engine/Component.h"
#include "engine/Promise.h"

/// Takes a diary that was begun without a network, and so without an account, into the first account that the device
/// signs up or logs into.
class OfflineDiary : public Component {
public:
    /// From now on the device's records belong to no account.
    static void Begin();
    static bool AwaitsAccount();
    /// For after a login: deletes the device's records when they were another account's, and keeps an offline diary.
    static void ClearPreviousAccountsData();

    /// Joins the days that the signed-in account has too, and hands it the settings that it lacks. It has to come
    /// before the managers load from the server; `AwaitsAccount` stays true when it failed.
    Routine Adopt();

private:
    Promise<QStringList> FindOwned(const QString& className, QueryPairs conditions = {});
    Routine JoinDays(QStringList serverIDs);
};
