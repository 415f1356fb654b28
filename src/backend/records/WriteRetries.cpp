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
        // A failed write announces itself and comes back here; this keeps the try for a record that nobody told of.
        if (record->SaveFailed() && !record->Save())
            Add(record);
    }
}
