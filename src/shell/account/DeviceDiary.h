#pragma once

#include "common/account/AccountFlows.h"
#include "engine/Component.h"
#include "engine/Promise.h"

/// Looks after the device's records before a login or a log-out erases them.
class DeviceDiary : public Component {
public:
    /// The user has entered more than the first run leaves behind.
    static bool HasEntries();
    /// Uploads whatever the backend lacks. True when it is known to hold everything.
    static Promise<bool> Send(QObject* owner);
    /// `texts` with the steps that guard the diary: a login asks before it takes entries away and keeps a diary begun
    /// offline, a log-out sends what the backend lacks first and has the next start ask for an account.
    static AccountFlows::Texts Guarded(AccountFlows::Texts texts);

private:
    Routine SendAll(Promise<bool> outcome);

    bool m_failed = false;
    int m_steps = 0;
};
