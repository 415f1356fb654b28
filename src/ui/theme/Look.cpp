#include "ui/theme/Look.h"

#include "base/AppInfo.h"
#include "ui/layout/DarkDetector.h"

Look::Look()
{
    connect(new DarkDetector(this), &DarkDetector::changed, this, &Look::changed);
}

bool Look::IsDark() const
{
    return DarkDetector::IsDarkModeEnabled();
}

QString Look::Edition() const
{
    return AppInfo::Current().ProductName;
}
