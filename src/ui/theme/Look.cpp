/*
 * Works out its answers on each call and keeps no copy, so `changed` only tells QML to read again.
 */
#include "ui/theme/Look.h"

#include "base/AppInfo.h"
#include "engine/SceneManager.h"
#include "ui/layout/DarkDetector.h"

Look::Look()
{
    connect(new DarkDetector(this), &DarkDetector::changed, this, &Look::changed);
    connect(&SceneManager::Instance(), &SceneManager::sceneLoaded, this, &Look::changed);
}

bool Look::IsDark() const
{
    return DarkDetector::IsDarkModeEnabled();
}

QString Look::Edition() const
{
    return AppInfo::Current().ProductName;
}

QString Look::SceneEdition() const
{
    const QString scene = SceneManager::Instance().ActiveSceneName();
    // Matched by prefix, case included; any other name, even an empty one, takes the app's own
    // edition.
    if (scene.startsWith("Fast"))
        return AppInfo::Fasting;
    if (scene.startsWith("Vormack"))
        return AppInfo::Exercise;
    return Edition();
}
