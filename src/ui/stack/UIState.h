#pragma once

#include "engine/Component.h"
#include "ui/stack/ScreenTemplate.h"

#include <QtQml/qqml.h>

class SwipeTransition;
class UIManager;
class iUITransitionController;
Q_MOC_INCLUDE("ui/stack/UIManager.h")

/// A screen or dialog on a manager's stack.
///
/// `Awake` runs inside the push and `Start` a frame later. The view is made right after `Start`, so whatever the caller
/// and `Start` have set is there from its first frame.
class UIState : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(UIManager* manager READ Manager CONSTANT)
    Q_PROPERTY(bool supressed READ Supressed NOTIFY supressedChanged)
    Q_PROPERTY(bool isLoading READ IsLoading NOTIFY loadingChanged)
public:
    bool HideWhenSupressed = false;
    /// Off, a popped screen that fades is only hidden, and can be pushed again.
    bool DestroyWhenUnreferenced = true;
    /// What the screen is waiting for; nothing shows it.
    QString LoadingMessage;

    UIManager* Manager() const { return m_manager; }
    /// Covered, or not on the stack.
    bool Supressed() const { return m_supressed; }
    bool IsOnStack() const;
    /// Once popped, a screen gives way to the next of its kind, even while it slides out.
    bool IsRetired() const override { return Component::IsRetired() || (m_manager && !IsOnStack()); }

    /// While the top screen is loading, the overlay covers the window.
    bool IsLoading() const { return m_loading; }
    void SetIsLoading(bool loading);

    /// Rebuilds the display as on being revealed.
    virtual void AttemptRefresh() { OnUnsupressed(); }
    /// Pops the manager's top screen, whichever that is.
    Q_INVOKABLE virtual void PopFromStack();
    Q_INVOKABLE virtual void PopToDefault();
    /// Whether the scene that shows this screen is the running app's own edition; so is a screen without one.
    bool IsOwnEdition() const;
    /// Whether its scene leads to the other editions; a screen without one does not.
    bool LeadsToOtherEditions() const;
    // The ways to the other editions, through the screen's manager, where its scene leads to them.
    Q_INVOKABLE void SwitchToIldrun();
    Q_INVOKABLE void SwitchToVormacks();
    Q_INVOKABLE void SwitchToDiets();
    Routine CloseInSeconds(float seconds);

    /// Lets the top screen take over the back key by returning true; otherwise the manager pops it.
    virtual bool HandleBackKey() { return false; }

    /// The loading overlay came over this screen, the top one, or went from it: its text fields lost the keyboard or
    /// may take it again. The stack's view moves the focus itself; a screen that has more to do about them overrides
    /// this.
    virtual void ChangeInputBoxes(bool /*active*/) {}

    const QUrl& ViewUrl() const { return m_view; }
    const ScreenOptions& Options() const { return m_options; }
    bool IsShown() const { return m_shown; }
    void SetShown(bool shown);
    /// Null for a screen that comes and goes at once.
    iUITransitionController* Transition() const { return m_transition; }
    /// Null for a screen that cannot be swiped away.
    SwipeTransition* Swipe() const { return m_swipe; }

signals:
    /// The one notification for all of a subclass's properties.
    void changed();
    void supressedChanged();
    void loadingChanged();
    /// The screen moved, faded, or was shown or hidden.
    void placementChanged();

protected:
    /// The screen was covered or popped; `IsOnStack` tells which.
    virtual void OnSupression() {}
    /// The screen became the top one.
    virtual void OnUnsupressed();

    /// Writes a member behind a property, and emits `changed` when that made a difference.
    template <class T>
    void Set(T& member, const std::type_identity_t<T>& value)
    {
        if (member == value)
            return;
        member = value;
        emit changed();
    }

private:
    friend class UIManager;

    void Adopt(const ScreenTemplate& source);
    void SetSupressed(bool supressed);
    void Leave();

    UIManager* m_manager = nullptr;
    QUrl m_view;
    ScreenOptions m_options{.transition = ScreenOptions::Transition::None, .swipeBack = false};
    iUITransitionController* m_transition = nullptr;
    SwipeTransition* m_swipe = nullptr;
    bool m_supressed = true;
    bool m_loading = false;
    bool m_shown = true;
};
