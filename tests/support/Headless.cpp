#include "support/Headless.h"

#include <QtGlobal>

void UseHeadlessPlatform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QML_DISK_CACHE_PATH", "/dev/null"); // Precompiled QML is used, but no cache is written.
    qputenv("LC_ALL", "C.UTF-8");
}
