#pragma once

#include "engine/Callback.h"

#include <QStringList>
#include <memory>

class CloudFileReference;
class CloudObjectReference;
class ParseFile;
class ParseObject;
class ParseUser;
class SaveableSyncObject;
class SyncObject;

using RecordPtr = std::shared_ptr<SyncObject>;
using SaveablePtr = std::shared_ptr<SaveableSyncObject>;
using CloudFilePtr = std::shared_ptr<CloudFileReference>;
using CloudObjectPtr = std::shared_ptr<CloudObjectReference>;

/// The end of a registration, upload, download or refresh.
using NetworkCallback = Callback<void(RecordPtr record, bool failed)>;
/// The ids that a query found. A failed query has none, and says nothing about what the backend holds.
using QueryCompleteCallback = Callback<void(QStringList serverIDs, bool failed)>;
using NetworkOperationResult = Callback<void(bool success)>;
/// The reply text of a cloud function; empty on failure.
using NetworkStringResult = Callback<void(QString result)>;

/// What a cloud function answered.
struct FunctionReply {
    /// The reply's text; empty on failure.
    QString text;
    /// The backend's own words when it refused the call because the account or the address has spent what it may
    /// ask for (a day's texts, say), which are meant for the person; empty for every other outcome.
    QString refusal;
};
using FunctionReplyResult = Callback<void(FunctionReply reply)>;
