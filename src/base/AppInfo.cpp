/*
 * Holds the one `AppInfo` of the process, made on the first call, and the version built into the
 * program.
 */
#include "base/AppInfo.h"

AppInfo& AppInfo::Current()
{
    static AppInfo current;
    return current;
}

QString AppInfo::Version()
{
    return KINDORA_VERSION;
}
