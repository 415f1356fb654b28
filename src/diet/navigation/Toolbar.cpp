/*
 * Runs the diet scene's stack of screens and ties its home grid to the rest of the app. `Awake`
 * sets a provisional home screen, `Start` settles which grid the user has before the base class
 * builds it, and `FollowGrid` then connects the built grid to the bar, the start-up driver and the
 * fasts. Those ties belong to one grid object, so `SwapGrid` has to call `FollowGrid` again after
 * replacing it. The login indicator and the hint are plain flags whose changes are announced
 * through `changed`.
 */
#include "diet/navigation/Toolbar.h"

#include "backend/account/FitnessUser.h"
#include "common/fasting/ScheduledFasts.h"
#include "device/Device.h"
#include "engine/SceneManager.h"
#include "engine/Waits.h"
#include "foodgrid/FoodGrid.h"
#include "model/user/LocalUser.h"
#include "pictures/DisplayImagePopup.h"
#include "shell/startup/QuickStart.h"

namespace {

constexpr int DietSceneNumber = 1;

QString HomeGridName()
{
    // Without a user the current grid is chosen.
    return LocalUser::Instance && LocalUser::Instance->UseV8FoodGrid() ? "v8FoodGrid" : "FoodGrid";
}

/// Nothing that the grid or its parts had under way may touch it once it is replaced.
void StopEveryRoutine(QObject* tree)
{
    // `findChildren` returns the descendants but not the object itself, so the root is stopped
    // separately.
    Routine::StopAll(tree);
    for (QObject* part : tree->findChildren<QObject*>())
        Routine::StopAll(part);
}

} // namespace

QList<QUrl> Toolbar::OpeningViews()
{
    // The bar must stay first, since `Awake` takes the front entry as the chrome. A grid that is
    // not registered leaves an empty address in second place.
    const ScreenTemplate* grid = ScreenRegistry::Instance().Find(HomeGridName());
    return {ScreenRegistry::ViewUrl("Kindora.Diet", "BottomBar"), grid ? grid->view : QUrl()};
}

void Toolbar::Awake()
{
    if (!ClaimInstance(Instance, this))
        return;
    DefaultState = "FoodGrid";
    Chrome = OpeningViews().front();
}

void Toolbar::Start()
{
    // Has to come before `UIManager::Start`, which builds the home screen from this name.
    DefaultState = HomeGridName();
    UIManager::Start();
    if (QuickStart::Instance)
        connect(QuickStart::Instance.data(), &QuickStart::diaryReloaded, this, &Toolbar::gridRefreshRequested);
    FollowGrid();
    connect(this, &UIManager::currentStateChanged, this, [this] {
        // Dialogs come and go over the grid; the hint has done its work once the user moves elsewhere.
        if (CurrentState() != DefaultInstance() && CurrentState() && CurrentState()->Options().opaque)
            SetTutorialPanelShown(false);
    });
    if (FitnessUser::Instance) {
        // Remembers the login, so that `CheckForPreviousLogin` can later tell a user who was
        // logged out from one who never had an account.
        if (FitnessUser::LoggedIntoAccount())
            FitnessUser::SetWasLoggedIn(true);
        connect(FitnessUser::Instance, &FitnessUser::accountVerified, this, &Toolbar::CheckForPreviousLogin);
    }
    if (LocalUser::Instance)
        LocalUser::Instance->SetLastSceneLoaded(DietSceneNumber);
    // The home screen has only just been built, so the rest of `Refresh` would do its work twice.
    CheckForPreviousLogin();
}

void Toolbar::FollowGrid()
{
    // A grid that found no model asked for a reboot, and is not the instance.
    FoodGrid* grid = FoodGrid::Instance;
    if (!grid || grid != DefaultInstance())
        return;
    // The grid is the context of this connection, so it ends when the grid is destroyed and a
    // replaced grid is no longer refreshed.
    connect(this, &Toolbar::gridRefreshRequested, grid, [grid] { grid->RefreshValues(false); });
    if (ScheduledFasts::Instance)
        connect(ScheduledFasts::Instance, &ScheduledFasts::fastsLoaded, grid, &FoodGrid::EndOfFastCheck);
    connect(this, &Toolbar::gridButtonTapped, grid->Browser(), &GridTiles::UpdateHiddenFoodButtons);
    connect(grid, &FoodGrid::firstFoodLogged, this, [this] { SetTutorialPanelShown(true); });
    connect(grid, &FoodGrid::refreshRequested, this, [] {
        if (QuickStart::Instance)
            QuickStart::Instance->Refresh(true);
    });
    // When paused, the time is counted from the loss of focus by the local clock; otherwise from
    // the previous last-seen time in UTC. An empty result means that there is no start-up driver
    // to ask.
    grid->Day()->TimeAway = {this, [](bool paused) -> std::optional<TimeSpan> {
                                 const QuickStart* start = QuickStart::Instance;
                                 if (!start)
                                     return std::nullopt;
                                 return paused ? DateTime::Now() - start->LostFocus()
                                               : DateTime::UtcNow() - start->PreviousLastSeen();
                             }};
    grid->Day()->SwitchToOldGrid = {this, [this](Callback<void()> done) { SwitchDefaultToV8FoodGrid(done); }};
    // Set once by hand because the signal reports only later moves; a grid swapped in afterwards
    // would otherwise not know where the button is.
    grid->SetFlightTarget(DayLogsButtonCentre);
    connect(this, &Toolbar::dayLogsButtonMoved, grid, [this, grid] { grid->SetFlightTarget(DayLogsButtonCentre); });
}

void Toolbar::Refresh()
{
    if (UIState* top = CurrentState())
        top->AttemptRefresh();
    CheckForPreviousLogin();
    emit gridRefreshRequested();
}

void Toolbar::CheckForPreviousLogin()
{
    // True only for someone logged out after an earlier login: a device that never had a login
    // gives false, and so does a missing `FitnessUser`.
    m_loginIndicator = FitnessUser::Instance && !FitnessUser::LoggedIntoAccount() && FitnessUser::WasLoggedIn();
    emit changed();
}

void Toolbar::SetTutorialPanelShown(bool shown)
{
    // `exchange` returns the former value, so setting the same value again, as happens whenever
    // another opaque screen opens, announces nothing.
    if (std::exchange(m_tutorialPanel, shown) != shown)
        emit changed();
}

void Toolbar::FoodGridTapped()
{
    // Sent whether or not the grid is already on top, so a tap at home still resets its tiles.
    emit gridButtonTapped();
    PopToDefault();
}

void Toolbar::PushUIToolBarButtons(const QString& name)
{
    // The tab that is open already stays as it is, and does not rebuild its screen.
    if (IsOnTop(name))
        return;
    PopToDefault();
    // Asked again because going home may have brought up the very screen that was named; pushing
    // it would stack a second one over it.
    if (!IsOnTop(name))
        Push(name);
}

void Toolbar::PushStatsWindow()
{
    if (IsOnTop("StatsWindow"))
        PopToDefault();
    else
        Push("StatsWindow");
}

bool Toolbar::IsOnTop(const QString& name) const
{
    return CurrentState() && ScreenRegistry::NameOf(*CurrentState()->metaObject()) == name;
}

void Toolbar::Toggle(const QString& name)
{
    // A tap on the tab that is open does nothing; the back key and the other tabs lead away from it.
    if (!IsOnTop(name))
        Push(name);
}

void Toolbar::PushImagePopup(const QString& mainText, const QString& subText, const QImage& picture)
{
    if (auto* popup = Push<DisplayImagePopup>())
        popup->SetUpDisplay(mainText, subText, picture);
}

void Toolbar::SwitchDefaultToV8FoodGrid(Callback<void()> done)
{
    // A swap still under way is stopped first, so that two of them never replace the home grid at
    // the same time.
    m_gridSwap.Stop();
    m_gridSwap = SwapGrid("v8FoodGrid", std::move(done));
}

void Toolbar::SwitchDefaultToV9FoodGrid()
{
    m_gridSwap.Stop();
    m_gridSwap = SwapGrid("FoodGrid", {});
}

// Both parameters are taken by value because the routine outlives the call: it is suspended until
// the next frame and uses `done` after that.
Routine Toolbar::SwapGrid(QString name, Callback<void()> done)
{
    SetForceLoadingScreen(true);
    const QPointer<FoodGrid> old = qobject_cast<FoodGrid*>(DefaultInstance());
    // Must happen before the replacement, while the old grid and its parts still exist.
    if (old)
        StopEveryRoutine(old);
    auto* grid = qobject_cast<FoodGrid*>(ReplaceDefault(name));
    // The state is handed over only if the old grid is still alive after the replacement; the
    // guarded pointer is null otherwise.
    if (grid && old)
        grid->TakeOver(*old);
    FollowGrid();
    // The new grid gets a frame behind the loading screen before the caller is told and the screen
    // is lifted.
    co_await NextFrame();
    done();
    SetForceLoadingScreen(false);
}

void Toolbar::SwitchToIldrun()
{
    LeaveForEdition();
    UIManager::SwitchToIldrun();
}

void Toolbar::SwitchToVormacks()
{
    LeaveForEdition();
    UIManager::SwitchToVormacks();
}

void Toolbar::LeaveForEdition()
{
    if (FitnessUser::Instance)
        disconnect(FitnessUser::Instance, &FitnessUser::accountVerified, this, &Toolbar::CheckForPreviousLogin);
}
