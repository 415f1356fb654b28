#include "backend/records/WriteRetries.h"

#include "backend/records/SaveableSyncObject.h"

void WriteRetries::Add(const SaveablePtr& record)
{
    if (record)
        m_unwritten.insert(record);
    if (!m_next.IsPending())
        m_next = FrameLoop::Instance().After(SecondsBetweenTries, m_receiver, [this] { WriteAgain(); });
}

void WriteRetries::WriteAgain()
{
    m_next.Cancel();
    for (const SaveablePtr& record : std::exchange(m_unwritten, {})) {
        // A write that fails again is announced by the record, which the server adds back; adding it here as well
        // keeps the next try when nobody is told.
        if (record->SaveFailed() && !record->Save())
            Add(record);
    }
}
