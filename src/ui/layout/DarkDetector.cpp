/*
 * Works out whether to draw dark and signals when the answer changes. Changes of the system
 * scheme, loaded scenes, arriving users and theme changes all lead to `Refresh`, which compares
 * the new answer with the last one.
 */
#include "ui/layout/DarkDetector.h"

#include "base/Log.h"
#include "device/Device.h"
#include "engine/SceneManager.h"
#include "model/user/LocalUser.h"

DarkDetector::DarkDetector(QObject* parent)
    : QObject(parent)
{
    connect(&Device::Instance(), &Device::darkModeChanged, this, &DarkDetector::Refresh);
    connect(&SceneManager::Instance(), &SceneManager::sceneLoaded, this, &DarkDetector::Refresh);
    connect(&LocalUserArrivals::Instance(), &LocalUserArrivals::arrived, this, &DarkDetector::Refresh);
    Refresh();
}

bool DarkDetector::IsDarkModeEnabled()
{
    // Without a user, the system's scheme decides.
    switch (LocalUser::Instance ? LocalUser::Instance->ApplicationTheme() : ThemeMode::Auto) {
    case ThemeMode::Auto:
        return Device::Instance().IsDarkMode();
    case ThemeMode::Dark:
        return true;
    case ThemeMode::Light:
        return false;
    }
    Log::Warning(Log::Ui, "Could Not find theme application!");
    return true;
}

void DarkDetector::Refresh()
{
    // A new user object needs its own connection; the unique flag keeps repeated calls for the
    // same user from adding more.
    if (LocalUser::Instance)
        connect(LocalUser::Instance, &LocalUser::themeChanged, this, &DarkDetector::Refresh, Qt::UniqueConnection);
    const bool dark = IsDarkModeEnabled();
    if (std::exchange(m_dark, dark) != dark)
        emit changed();
}
