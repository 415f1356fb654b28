#include "app/Application.h"

#include "app/Scenes.h"
#include "base/AppInfo.h"
#include "daylog/day/DayRehearsal.h"
#include "daylog/meals/MealCreatorWindow.h"
#include "device/Device.h"
#include "engine/Rests.h"
#include "engine/SteppedFrames.h"
#include "goals/stats/StatsWindow.h"
#include "ildrun/history/LogsScreen.h"
#include "ui/stack/ScreenRegistry.h"
#include "ui/stack/ViewHost.h"
#include "ui/theme/Artwork.h"
#include "ui/theme/TextStyles.h"
#include "vormack/stats/ExerciseStats.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPointer>
#include <QQmlComponent>
#include <private/qquickwindow_p.h>
#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>

namespace {

/// The growth of the script heap since its last collection that a rest collects, in bytes: an opening leaves some 100
/// to 200 kB, a running fast's clock some 4 kB a second.
constexpr size_t GrowthWorthCollecting = 256 << 10;

/// What the screens left to the script engine is collected at a rest once it has grown, in 1 to 4 ms, so that the
/// engine's own collection, which comes as the heap outgrows twice what it kept, does not fall in the middle of a later
/// opening. A still app collects nothing.
void CollectAtRests(QObject& owner, QQmlEngine& engine)
{
    WhenRestingAfterStart(owner, [engine = QPointer(&engine), collected = size_t(0)]() mutable {
        if (!engine)
            return;
        const QV4::MemoryManager& memory = *engine->handle()->memoryManager;
        if (memory.getUsedMem() < collected + GrowthWorthCollecting)
            return;
        engine->collectGarbage();
        collected = memory.getUsedMem();
    });
}

/// Compiles the views once the app first rests, so that their first openings do not load their code.
void PreloadAtRest(QObject& owner, QQmlEngine& engine, const QList<const ScreenTemplate*>& screens)
{
    WhenRestingAfterStart(owner, [engine = QPointer(&engine), screens] {
        for (const ScreenTemplate* screen : screens)
            if (screen && engine)
                ViewHost::Preload(*engine, screen->view);
    });
}

} // namespace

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

    m_window->installEventFilter(this);
    m_window->setIcon(QIcon(":/pictures/mark-" + AppInfo::Current().ProductName.toLower() + ".svg"));
    m_window->resize(size);
    m_window->show();

    // Stepped frames are the tests', for which it would only cost time.
    if (!FramesAreStepped()) {
        PrepareTextStylesAfterStart(m_engine);
        CollectAtRests(*this, m_engine);
        const ScreenRegistry& screens = ScreenRegistry::Instance();
        // The slowest screen to build of the exercise and the diet editions is their progress report.
        if (AppInfo::IsRunning(AppInfo::Exercise))
            ExerciseStats::GatherAheadAfterStart(*this);
        else if (AppInfo::IsDiet()) {
            StatsWindow::PrepareAheadAfterStart(*this, m_engine);
            // The diet day's first opening finds its views' code linked and its fonts loaded.
            DayRehearsal::AfterStart(*m_window);
            PreloadAtRest(*this, m_engine, {screens.Find<MealCreatorWindow>()});
        } else if (AppInfo::IsRunning(AppInfo::Fasting))
            PreloadAtRest(*this, m_engine, {screens.Find<LogsScreen>()});
    }

    for (const auto resized : {&QWindow::widthChanged, &QWindow::heightChanged})
        connect(m_window.get(), resized, this, [this] { Device::Instance().SetScreenSize(m_window->size()); });
    connect(m_window.get(), &QWindow::windowStateChanged, this,
            [](Qt::WindowState state) { FrameLoop::Instance().SetPaused(state == Qt::WindowMinimized); });
}

Application::~Application()
{
    // The views go before the screens that they show, and with them the delegates that their lists let go of
    // later: those would otherwise still read their screen's objects as the screens are destroyed.
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SceneManager::Instance().Unload();
}

bool Application::eventFilter(QObject* window, QEvent* event)
{
    // Qt 6.4's layouts arrange themselves as soon as their size changes, over the children that they knew at their
    // last polish; one that was removed and deleted since would be read after its end. So the polish that the next
    // frame would do comes before a new window size.
    if (event->type() == QEvent::Resize && window == m_window.get())
        QQuickWindowPrivate::get(m_window.get())->polishItems();
    return false;
}

void Application::Boot()
{
    SceneManager::Instance().Reboot();
}
