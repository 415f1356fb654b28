#pragma once

#include "backend/records/SyncObject.h"

/// A before/after picture that its user allows the makers to use in their promotion. Created on the backend only,
/// readable by nobody but the backend's operators.
class FairUseImage : public SyncObject {
public:
    RECORD_CLASS("FairUseImage")
    FairUseImage();

    RECORD_PROPERTY(QString, DisplayName, {})
    /// Written only for e-mail accounts.
    RECORD_PROPERTY(QString, Email, {})
    RECORD_PROPERTY(CloudFilePtr, Image, {})
};
