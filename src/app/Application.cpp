#include "app/Application.h"

#include "app/Scenes.h"
#include "backend/records/TimeSlice.h"
#include "base/AppInfo.h"
#include "daylog/day/DayRehearsal.h"
#include "daylog/meals/MealCreatorWindow.h"
#include "device/Device.h"
#include "engine/Rests.h"
#include "engine/SteppedFrames.h"
#include "engine/Waits.h"
#include "goals/stats/StatsWindow.h"
#include "ildrun/IldrunScreens.h"
#include "ildrun/history/LogsScreen.h"
#include "ui/stack/Rehearsal.h"
#include "ui/stack/ScreenRegistry.h"
#include "ui/stack/ViewHost.h"
#include "ui/theme/Artwork.h"
#include "ui/theme/TextStyles.h"
#include "vormack/VormackScreens.h"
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

/// The views of the screens that the running edition shows, those it is most likely to open first: a fasting or an
/// exercise edition's own, and for a diet edition those of neither.
QList<QUrl> EditionViews(const QList<const ScreenTemplate*>& first)
{
    const QStringList editionModules = {"/Kindora/Ildrun/", "/Kindora/Vormack/"};
    const QString own = AppInfo::IsRunning(AppInfo::Fasting)    ? editionModules[0]
                        : AppInfo::IsRunning(AppInfo::Exercise) ? editionModules[1]
                                                                : QString();
    QList<QUrl> views;
    for (const ScreenTemplate* screen : first)
        if (screen)
            views.append(screen->view);
    const ScreenRegistry& registry = ScreenRegistry::Instance();
    for (const QString& name : registry.Names()) {
        const QUrl view = registry.Find(name)->view;
        const QString path = view.path();
        const bool shown =
            own.isEmpty()
                ? std::ranges::none_of(editionModules, [&](const QString& module) { return path.contains(module); })
                : path.contains(own);
        if (shown && !view.isEmpty() && !views.contains(view))
            views.append(view);
    }
    return views;
}

Routine CompileViews(QQmlEngine* engine, std::shared_ptr<QList<QUrl>> left)
{
    TimeSlice slice;
    while (!left->isEmpty()) {
        ViewHost::Compile(*engine, left->takeFirst());
        if (slice.StepAndCheck()) {
            co_await NextFrameSoon();
            slice.Restart();
        }
    }
}

/// Compiles the edition's views at the rests after the start, a slice a frame, some 1 to 4 ms each, so that no
/// screen's first opening compiles its code. Once all are, a rest does nothing.
void CompileViewsAtRests(QObject& owner, QQmlEngine& engine, const QList<const ScreenTemplate*>& first)
{
    auto left = std::make_shared<QList<QUrl>>(EditionViews(first));
    auto compiling = std::make_shared<Routine>();
    WhenRestingAfterStart(owner, [engine = QPointer(&engine), left, compiling] {
        if (engine && !left->isEmpty() && !compiling->IsRunning())
            *compiling = CompileViews(engine, left);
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
        // The slowest screen to build of the exercise and the diet editions is their progress report.
        if (AppInfo::IsRunning(AppInfo::Exercise)) {
            ExerciseStats::GatherAheadAfterStart(*this);
            Rehearsal::AfterStart(*m_window, VormackRehearsedScreens());
        } else if (AppInfo::IsRunning(AppInfo::Fasting)) {
            Rehearsal::AfterStart(*m_window, IldrunRehearsedScreens());
        } else if (AppInfo::IsDiet()) {
            StatsWindow::PrepareAheadAfterStart(*this, m_engine);
            // The diet day's first opening finds its views' code linked and its fonts loaded.
            DayRehearsal::AfterStart(*m_window);
        }
        // The slowest views to compile of the screens a home opens come first.
        const ScreenRegistry& screens = ScreenRegistry::Instance();
        CompileViewsAtRests(*this, m_engine,
                            AppInfo::IsRunning(AppInfo::Fasting) ? QList{screens.Find<LogsScreen>()}
                            : AppInfo::IsDiet()                  ? QList{screens.Find<MealCreatorWindow>()}
                                                                 : QList<const ScreenTemplate*>{});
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
