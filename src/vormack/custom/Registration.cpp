#include "vormack/custom/Registration.h"

#include "backend/account/ConnectionMonitor.h"
#include "engine/Waits.h"

Routine RegisterNewRecord(QObject* owner, SaveablePtr record, double seconds)
{
    if (!record)
        co_return;
    record->SetDirty(true);
    if (!ConnectionMonitor::IsOnline() || seconds <= 0) {
        co_await NextFrame();
        co_return;
    }
    auto failed = std::make_shared<bool>(false);
    record->Register({owner, [failed](RecordPtr, bool didFail) { *failed = didFail; }});
    const std::function<bool()> answered = [record, failed] { return record->Registered() || *failed; };
    co_await Until(answered, seconds);
    // A refused or unanswered registration leaves the change owed, for the record layer to send again.
    if (!record->Registered())
        record->SetDirty(true);
}
