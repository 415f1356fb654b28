#include "ui/theme/Look.h"

#include "base/AppInfo.h"
#include "device/Device.h"

Look::Look()
{
    connect(&Device::Instance(), &Device::darkModeChanged, this, &Look::changed);
}

bool Look::IsDark() const
{
    return Device::Instance().IsDarkMode();
}

QString Look::Edition() const
{
    return AppInfo::Current().ProductName;
}
