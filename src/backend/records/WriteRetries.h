#pragma once

#include "backend/records/RecordsFwd.h"
#include "engine/FrameLoop.h"

#include <set>

/// The records whose file the disk refused: each is written again every few seconds until the disk takes it.
class WriteRetries {
public:
    static constexpr double SecondsBetweenTries = 10;

    /// The tries are made on `receiver`'s behalf, and end with it.
    explicit WriteRetries(QObject* receiver)
        : m_receiver(receiver)
    {
    }

    /// The record's last write failed; the next try comes within `SecondsBetweenTries`.
    void Add(const SaveablePtr& record);
    /// Writes again, at once, each record whose last write failed; one that fails again waits for the next try.
    void WriteAgain();
    bool IsPending() const { return !m_unwritten.empty(); }

private:
    QObject* m_receiver;
    std::set<SaveablePtr> m_unwritten;
    DelayedCall m_next;
};
