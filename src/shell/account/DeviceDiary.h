#pragma once

#include "engine/Component.h"
#include "engine/Promise.h"

/// Looks after the device's records before a login or a log-out erases them.
class DeviceDiary : public Component {
public:
    /// The user has entered more than the first run leaves behind.
    static bool HasEntries();
    /// Uploads whatever the backend lacks. True when it is known to hold everything.
    static Promise<bool> Send(QObject* owner);

private:
    Routine SendAll(Promise<bool> outcome);

    bool m_failed = false;
    int m_steps = 0;
};
