#include "app/Application.h"

#include "app/Scenes.h"
#include "base/AppInfo.h"
#include "device/Device.h"
#include "ui/theme/Artwork.h"

#include <QIcon>
#include <QQmlComponent>

Application::Application(QSize size)
{
    RegisterScreens();
    RegisterScenes(&m_engine);
    Device::Instance().SetScreenSize(size);

    InstallArtwork(m_engine);
    m_engine.addImportPath("qrc:/qt/qml");
    QQmlComponent main(&m_engine, QUrl("qrc:/qt/qml/Kindora/App/Main.qml"));
    m_window.reset(qobject_cast<QQuickWindow*>(main.create()));
    if (!m_window)
        qFatal("%s", qPrintable(main.errorString()));

    m_window->setIcon(QIcon(":/pictures/mark-" + AppInfo::Current().ProductName.toLower() + ".svg"));
    m_window->resize(size);
    m_window->show();

    for (const auto resized : {&QWindow::widthChanged, &QWindow::heightChanged})
        connect(m_window.get(), resized, this, [this] { Device::Instance().SetScreenSize(m_window->size()); });
    connect(m_window.get(), &QWindow::windowStateChanged, this,
            [](Qt::WindowState state) { FrameLoop::Instance().SetPaused(state == Qt::WindowMinimized); });
}

Application::~Application()
{
    // The views go before the screens that they show.
    m_window.reset();
    SceneManager::Instance().Unload();
}

void Application::Boot()
{
    SceneManager::Instance().Reboot();
}
