#pragma once

#include "backend/records/RecordsFwd.h"

/// A link from a record to another record, or to a backend object that has no record on the device.
class CloudObjectReference {
public:
    CloudObjectReference() = default;
    CloudObjectReference(const QString& objectId, std::shared_ptr<ParseObject> serverObject);
    explicit CloudObjectReference(RecordPtr record);

    QString ServerID() const;
    /// Only a linked record can take an id.
    void SetServerID(const QString& id);

    std::shared_ptr<ParseObject> ServerObject;
    RecordPtr AppObject;
};
