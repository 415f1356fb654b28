#include "support/Headless.h"

#include <QDir>
#include <unistd.h>

void UseHeadlessPlatform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QML_DISK_CACHE_PATH", "/dev/null"); // Precompiled QML is used, but no cache is written.
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        // Qt would choose such a folder too, but with a warning.
        const QString folder = QDir::tempPath() + "/runtime-" + QString::number(::getuid());
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    }
    qputenv("LC_ALL", "C.UTF-8");
}
