/*
 * Drives the diet editions' navigation on top of `UIManager`'s screen stack. The bar's buttons
 * open screens by name, and whether a screen counts as open is judged by the top of the stack
 * alone. Two flags feed the view, the login hint and the tutorial panel, and `changed` tells it to
 * read them again. The login hint is worked out afresh from `FitnessUser` at the start, on each
 * refresh and whenever an account is verified.
 */
#include "shell/navigation/Toolbar.h"

#include "backend/account/FitnessUser.h"
#include "model/user/LocalUser.h"

namespace {

constexpr int DietSceneNumber = 1;

} // namespace

void Toolbar::Awake()
{
    Instance = this;
    DefaultState = "FoodGrid";
    Chrome = ScreenRegistry::ViewUrl("Kindora.Shell", "BottomBar");
}

void Toolbar::Start()
{
    UIManager::Start();
    connect(this, &UIManager::currentStateChanged, this, [this] {
        // Dialogs come and go over the grid; the hint has done its work once the user moves elsewhere.
        if (CurrentState() != DefaultInstance() && CurrentState() && CurrentState()->Options().opaque)
            SetTutorialPanelShown(false);
    });
    // Being logged in is recorded here, so that `CheckForPreviousLogin` can later tell a lost
    // login from a person who never had one.
    if (FitnessUser::Instance) {
        if (FitnessUser::LoggedIntoAccount())
            FitnessUser::SetWasLoggedIn(true);
        connect(FitnessUser::Instance, &FitnessUser::OnAccountVerified, this, &Toolbar::CheckForPreviousLogin);
    }
    if (LocalUser::Instance)
        LocalUser::Instance->SetLastSceneLoaded(DietSceneNumber);
    // The home screen has only just been built, so the rest of `Refresh` would do its work twice.
    CheckForPreviousLogin();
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
    m_loginIndicator = FitnessUser::Instance && !FitnessUser::LoggedIntoAccount() && FitnessUser::WasLoggedIn();
    emit changed();
}

void Toolbar::SetTutorialPanelShown(bool shown)
{
    if (std::exchange(m_tutorialPanel, shown) != shown)
        emit changed();
}

void Toolbar::FoodGridTapped()
{
    emit gridButtonTapped();
    PopToDefault();
}

void Toolbar::PushUIToolBarButtons(const QString& name)
{
    // Going home first keeps bar screens from piling up. It also means that naming the default
    // screen pushes no second copy, as that one is then on top already.
    PopToDefault();
    if (!IsOnTop(name))
        Push(name);
}

bool Toolbar::IsOnTop(const QString& name) const
{
    return CurrentState() && ScreenRegistry::NameOf(*CurrentState()->metaObject()) == name;
}

void Toolbar::Toggle(const QString& name)
{
    if (IsOnTop(name))
        PopToDefault();
    else
        Push(name);
}
