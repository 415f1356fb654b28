#include "app/Application.h"
#include "app/DataFolder.h"
#include "app/Options.h"
#include "app/PictureSources.h"
#include "device/DesktopDevice.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    Options options("Kindora keeps your food diary.");
    if (const auto status = options.Read(argc, argv))
        return *status;

    DataFolder folder;
    const QString problem =
        folder.Open(options.dataDirectory.isEmpty() ? DataFolder::DefaultPath() : options.dataDirectory);
    if (!problem.isEmpty())
        return Options::Refuse(problem);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return Options::Refuse("there is no display to open a window on");

    const QGuiApplication qt(argc, argv);
    QGuiApplication::setDesktopFileName("kindora");
    FrameLoop loop(FrameLoop::Mode::RealTime);
    DesktopDevice device(options.offline);
    SceneManager scenes;
    Application application(options.size);
    ServePictureRequests(device, application.Window());
    application.Boot();
    return QGuiApplication::exec();
}
