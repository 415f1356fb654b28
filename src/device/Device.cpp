/*
 * Keeps the one device of the process and the state that is pushed into it from outside. Each
 * setter stores the new value before it emits, so a slot that asks the getter sees the new state,
 * and setting the same value again emits nothing.
 */
#include "device/Device.h"

#include "base/AppInfo.h"
#include "base/Log.h"

namespace {

Device* theDevice = nullptr;

} // namespace

Device::Device()
    : m_preferences(AppInfo::DataPath("preferences.jsonl"))
{
    Q_ASSERT(!theDevice);
    theDevice = this;
}

Device::~Device()
{
    theDevice = nullptr;
}

Device& Device::Instance()
{
    Q_ASSERT(theDevice);
    return *theDevice;
}

void Device::SetReachable(bool reachable)
{
    if (std::exchange(m_reachable, reachable) != reachable)
        emit reachabilityChanged(reachable);
}

void Device::SetDarkMode(bool darkMode)
{
    if (std::exchange(m_darkMode, darkMode) != darkMode)
        emit darkModeChanged(darkMode);
}

void Device::SetScreenSize(QSize size)
{
    // An empty size is dropped before it is stored: after 390 x 844, a 0 x 844 leaves the old size
    // in place.
    if (!size.isEmpty() && std::exchange(m_screenSize, size) != size)
        emit screenChanged();
}

void Device::SetSafeAreaMargins(QMargins margins)
{
    if (std::exchange(m_safeAreaMargins, margins) != margins)
        emit screenChanged();
}

void Device::TrackEvent(const QString& name, const QVariantMap& parameters)
{
    QStringList figures;
    for (auto parameter = parameters.cbegin(); parameter != parameters.cend(); ++parameter)
        figures.append(parameter.key() + '=' + parameter.value().toString());
    Log::Debug(Log::App, "Event " + name + (figures.isEmpty() ? QString() : ' ' + figures.join(' ')));
}
