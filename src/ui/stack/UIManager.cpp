/*
 * Runs a scene's screens from two lists: the stack, whose last entry is in use, and the live
 * screens to draw, where a popped screen stays until it is destroyed. A push adds a screen to both
 * and then suppresses the one it covers; a pop takes the screen off the stack first and then
 * suppresses it, which makes it leave. Changes to the stack end in `RevealTop`, which unsuppresses
 * the top, updates the loading overlay and announces a new top. Both lists hold plain pointers, so
 * a destruction watch takes dying screens out.
 */
#include "ui/stack/UIManager.h"

#include "base/AppInfo.h"
#include "base/Log.h"
#include "device/Device.h"
#include "engine/SceneManager.h"
#include "ui/dialogs/PromptRelay.h"
#include "ui/stack/CurrentManager.h"
#include "ui/stack/DestructionWatch.h"
#include "ui/stack/Transitions.h"

void UIManager::Start()
{
    AppID = AppInfo::Current().ProductName;
    Version = AppInfo::Version();
    ManagerInstance = this;
    DestructionWatch::Attach(this, {qApp, [this] {
                                        // A manager that started later has replaced the pointer,
                                        // and must keep it.
                                        if (ManagerInstance == this)
                                            ManagerInstance.clear();
                                        CurrentManager::Announce();
                                    }});
    // The home screen goes in before the network check, so that a no-network screen lies above it
    // and `Remove`, which keeps the last screen, can take it off again.
    if (!DefaultState.isEmpty())
        m_defaultInstance = Push(DefaultState);
    connect(&Device::Instance(), &Device::reachabilityChanged, this, [this] { m_networkCheck.Request(); });
    CheckNetwork();
    Create<PromptRelay>(this, this);
    CurrentManager::Announce();
}

UIState* UIManager::ReportMissing(const QString& name)
{
    Log::Error(Log::Ui, "A missing screen template was pushed; the scene set-up has no reference to it: " + name);
    return nullptr;
}

UIState* UIManager::Push(const QString& name)
{
    const ScreenTemplate* source = ScreenRegistry::Instance().Find(name);
    return source ? Push(source) : ReportMissing(name);
}

UIState* UIManager::Push(const ScreenTemplate* source)
{
    if (!source)
        return ReportMissing("(none)");
    Log::Debug(Log::Ui, "UIManager: Push " + source->name);
    UIState* screen = source->factory();
    screen->Adopt(*source);
    // Enrolled before it wakes, so that the screen's waking code already finds its manager.
    Enrol(screen);
    screen->Wake(this);
    return Place(screen);
}

UIState* UIManager::PushExisting(UIState* screen)
{
    // A popped and kept screen still has its manager; enrolling it again would double its
    // connection and its watch.
    if (!screen->m_manager) {
        if (const ScreenTemplate* source = ScreenRegistry::Instance().Find(*screen->metaObject()))
            screen->Adopt(*source);
        screen->setParent(this);
        Enrol(screen);
    }
    Log::Debug(Log::Ui, "UIManager: Push " + screen->objectName());
    return Place(screen);
}

void UIManager::Enrol(UIState* screen)
{
    screen->m_manager = this;
    connect(screen, &UIState::loadingChanged, this, &UIManager::UpdateLoadingShown);
    DestructionWatch::Attach(screen, {this, [this, screen] { Forget(screen); }});
}

UIState* UIManager::Place(UIState* screen)
{
    UIState* previous = CurrentState();
    if (!IsOnStack(screen)) {
        // A kept screen without a transition was hidden when it left.
        screen->SetShown(true);
        // The first screen has nothing to slide over.
        if (screen->m_transition && (previous || m_live.contains(screen)))
            screen->m_transition->TransitionTo();
    }
    m_stack.append(screen);
    // Pushed again, a screen gets a second entry on the stack but is drawn once, at the top.
    m_live.removeOne(screen);
    m_live.append(screen);
    emit liveScreensChanged();
    if (previous)
        previous->SetSupressed(true);
    RevealTop();
    return screen;
}

UIState* UIManager::Pop()
{
    UIState* top = CurrentState();
    Remove(top);
    return top;
}

void UIManager::Remove(UIState* screen)
{
    // Takes the topmost entry: from home, A, B, A it removes the last A. A null screen, or one no
    // longer on the stack, is not found.
    const qsizetype index = m_stack.lastIndexOf(screen);
    if (index < 0 || m_stack.size() <= 1)
        return;
    m_stack.removeAt(index);
    Log::Debug(Log::Ui, "UIManager: Pop " + screen->objectName());
    screen->SetSupressed(true);
    RevealTop();
}

void UIManager::PopToDefault()
{
    if (m_stack.size() <= 1)
        return;
    // The size is read afresh each round, so a screen that a handler pushes meanwhile goes too.
    while (m_stack.size() > 1)
        m_stack.takeLast()->SetSupressed(true);
    RevealTop();
}

void UIManager::ClearStack()
{
    // The stack is emptied before the first screen goes, so `Forget` cannot alter the list being
    // walked.
    for (UIState* screen : std::exchange(m_stack, {}))
        screen->Destroy();
    RevealTop();
}

UIState* UIManager::ReplaceDefault(const QString& name)
{
    const ScreenTemplate* source = ScreenRegistry::Instance().Find(name);
    if (!source)
        return ReportMissing(name);
    // Off the stack, the old home has retired, and its successor may claim what it held.
    if (UIState* old = m_defaultInstance) {
        m_stack.removeAll(old);
        old->Destroy();
    }
    Log::Debug(Log::Ui, "UIManager: Replace home with " + source->name);
    UIState* screen = source->factory();
    screen->Adopt(*source);
    Enrol(screen);
    screen->Wake(this);
    // New screens start out suppressed, so this one stays so under the others until `RevealTop`
    // finds it on top.
    m_stack.prepend(screen);
    m_live.prepend(screen);
    m_defaultInstance = screen;
    DefaultState = name;
    emit liveScreensChanged();
    RevealTop();
    return screen;
}

void UIManager::Forget(UIState* screen)
{
    m_live.removeOne(screen);
    const bool wasOnStack = m_stack.removeAll(screen) > 0;
    // While the manager itself goes down, no screen is revealed and nothing is announced.
    if (IsBeingDestroyed())
        return;
    emit liveScreensChanged();
    if (wasOnStack)
        RevealTop();
}

void UIManager::RevealTop()
{
    // A handler that pushed or popped meanwhile has revealed the top screen already.
    if (UIState* top = CurrentState(); top && top->Supressed())
        top->SetSupressed(false);
    UpdateLoadingShown();
    // When a handler above changed the stack, the nested call has announced the new top, and this
    // one stays silent. The old pointer is only compared, as its screen may be gone.
    if (std::exchange(m_announcedTop, CurrentState()) != CurrentState())
        emit currentStateChanged();
}

void UIManager::BackPressed()
{
    UIState* top = CurrentState();
    if (top && top->HandleBackKey())
        return;
    // With an empty stack and no home both sides are null, which also leaves the app.
    if (top == m_defaultInstance)
        Device::Instance().LeaveApp();
    else
        Pop();
}

void UIManager::SetIsLoading(bool loading)
{
    m_loading = loading;
    UpdateLoadingShown();
}

void UIManager::SetForceLoadingScreen(bool force)
{
    m_forceLoadingScreen = force;
    UpdateLoadingShown();
}

void UIManager::UpdateLoadingShown()
{
    UIState* top = CurrentState();
    const bool shown = m_forceLoadingScreen || (top && (top->IsLoading() || m_loading));
    // Only a top screen that is itself loading supplies a message; an overlay that is forced or
    // set on the manager alone has an empty one.
    const QString message = shown && top && top->IsLoading() ? top->LoadingMessage : QString();
    const bool messageChanged = std::exchange(m_loadingMessage, message) != message;
    if (std::exchange(m_loadingShown, shown) == shown) {
        // The message shares this signal, so a new text is announced even while the overlay stays
        // up.
        if (messageChanged)
            emit loadingShownChanged();
        return;
    }
    if (top)
        top->ChangeInputBoxes(!shown);
    emit loadingShownChanged();
}

void UIManager::CheckNetwork()
{
    const bool offline = !Device::Instance().IsReachable();
    // Acts only on a change: starting online matches the initial false, and repeated reports push
    // no second screen.
    if (!RequireInternet || NoInternetScreen.isEmpty() || offline == m_noNetworkAvailable)
        return;
    m_noNetworkAvailable = offline;
    if (offline) {
        Log::Debug(Log::Ui, "NO NETWORK");
        m_noNetworkScreen = Push(NoInternetScreen);
    } else {
        Remove(m_noNetworkScreen);
    }
}

void UIManager::Reboot()
{
    Log::Debug(Log::Ui, "REBOOT");
    SceneManager::Instance().Reboot();
}

bool UIManager::IsPhoneShaped()
{
    const QSize screen = Device::Instance().ScreenSize();
    // 1080 by 1920 gives 0.5625, a phone; 768 by 1024 gives 0.75, a tablet. An unknown height of 0
    // counts as a tablet and avoids the division.
    return screen.height() > 0 && float(screen.width()) / float(screen.height()) < 0.61f;
}

void UIManager::SwitchScene(const QString& phone, const QString& tablet, const QString& message)
{
    if (UIState* top = CurrentState()) {
        // Set before the flag, whose signal makes the manager copy the message.
        top->LoadingMessage = message;
        top->SetIsLoading(true);
    }
    SceneManager::Instance().LoadScene(IsPhoneShaped() ? phone : tablet);
}

bool UIManager::IsOwnEdition() const
{
    return !m_sceneEdition || AppInfo::IsRunning(m_sceneEdition);
}

bool UIManager::LeadsToOtherEditions() const
{
    // Not the opposite of `IsOwnEdition`: for a scene without an edition name both are true.
    return !m_sceneEdition || !AppInfo::IsRunning(m_sceneEdition);
}

void UIManager::SwitchToIldrun()
{
    SwitchScene("FastMain", "FastTablet", "Loading Ildrun...");
}

void UIManager::SwitchToVormacks()
{
    SwitchScene("VormackMain", "VormackTablet", "Loading Vormacks...");
}

void UIManager::SwitchToDiets()
{
    SwitchScene("DietMain", "DietTablet", "Loading " + AppInfo::Current().ProductName + "...");
}
