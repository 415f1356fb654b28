/*
 * Shows the seconds since the stored "StartTime_d"; the default is now, so a missing time reads
 * 0.00.
 */
#include "driver/widgets/DebugStartupTime.h"

#include "backend/services/SaveSystem.h"
#include "base/Numbers.h"

void DebugStartupTime::Start()
{
    const DateTime now = DateTime::Now();
    const TimeSpan elapsed = now - SaveSystem::GetDate("StartTime_d", now);
    Set(DisplayText, "Done Loading\r\nTime = " + FormatNumber(elapsed.TotalSeconds(), u"##0.00"));
}
