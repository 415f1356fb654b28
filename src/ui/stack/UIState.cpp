/*
 * Carries a screen through its time on a manager's stack: it takes on its template's settings, is
 * covered and revealed, and leaves once popped. The manager drives this, and takes a popped screen
 * off the stack before suppressing it, so `IsOnStack` tells popping from covering. Requests to pop
 * or to switch edition go to the manager, and do nothing without one.
 */
#include "ui/stack/UIState.h"

#include "base/Log.h"
#include "ui/stack/ScreenRegistry.h"
#include "ui/stack/SwipeTransition.h"
#include "ui/stack/Transitions.h"
#include "ui/stack/UIManager.h"

bool UIState::IsOnStack() const
{
    return m_manager && m_manager->IsOnStack(this);
}

void UIState::SetIsLoading(bool loading)
{
    if (std::exchange(m_loading, loading) != loading)
        emit loadingChanged();
}

void UIState::SetShown(bool shown)
{
    if (std::exchange(m_shown, shown) != shown)
        emit placementChanged();
}

void UIState::PopFromStack()
{
    if (m_manager)
        m_manager->Pop();
}

void UIState::PopToDefault()
{
    if (m_manager)
        m_manager->PopToDefault();
}

Routine UIState::CloseInSeconds(float seconds)
{
    co_await Seconds(seconds);
    if (m_manager)
        m_manager->Pop();
}

void UIState::OnUnsupressed()
{
    if (!m_manager)
        Log::Error(Log::Ui, ScreenRegistry::NameOf(*metaObject()) + " somehow doesn't have a manager!?");
}

void UIState::Adopt(const ScreenTemplate& source)
{
    using Kind = ScreenOptions::Transition;
    setObjectName(source.name);
    m_view = source.view;
    m_options = source.options;
    // The template can switch hiding on, but never off for a class that sets it itself.
    HideWhenSupressed |= m_options.hideWhenSupressed;
    if (m_options.transition == Kind::Fade)
        m_transition = Create<AlphaControl>(this, this);
    else if (m_options.transition != Kind::None)
        m_transition = Create<SlideTransitionControl>(this, this);
    if (m_options.swipeBack)
        m_swipe = Create<SwipeTransition>(this, this);
}

void UIState::SetSupressed(bool supressed)
{
    m_supressed = supressed;
    emit supressedChanged();
    // Decided first: a handler that pops this screen has seen to its leaving already.
    const bool leaving = supressed && !IsOnStack();
    if (supressed)
        OnSupression();
    else
        OnUnsupressed();

    // Asked again because `OnSupression` may have pushed the screen back. For the same reason the
    // line below reads the member, which a nested call may have changed, and not the argument.
    if (leaving && !IsOnStack())
        Leave();
    else if (HideWhenSupressed && IsOnStack())
        SetShown(!m_supressed);
}

void UIState::Leave()
{
    if (m_transition) {
        // Handed over at each leaving, so a late change to `DestroyWhenUnreferenced` counts; a
        // slide ignores it and destroys the screen.
        m_transition->SetDestroyOnFadeOut(DestroyWhenUnreferenced);
        m_transition->TransitionAway();
        return;
    }
    SetShown(false);
    if (DestroyWhenUnreferenced)
        Destroy();
}

bool UIState::IsOwnEdition() const
{
    return !m_manager || m_manager->IsOwnEdition();
}

bool UIState::LeadsToOtherEditions() const
{
    return m_manager && m_manager->LeadsToOtherEditions();
}

void UIState::SwitchToIldrun()
{
    // True only with a manager, so the call below needs no null check.
    if (LeadsToOtherEditions())
        m_manager->SwitchToIldrun();
}

void UIState::SwitchToVormacks()
{
    if (LeadsToOtherEditions())
        m_manager->SwitchToVormacks();
}

void UIState::SwitchToDiets()
{
    if (LeadsToOtherEditions())
        m_manager->SwitchToDiets();
}
