#pragma once

#include "engine/Component.h"

class UIState;

/// Animates a screen in when it is pushed, and out when it leaves the stack.
class iUITransitionController : public Component {
public:
    explicit iUITransitionController(UIState* screen)
        : m_screen(screen)
    {
    }

    virtual bool DestroyOnFadeOut() const { return m_destroyOnFadeOut; }
    void SetDestroyOnFadeOut(bool destroy) { m_destroyOnFadeOut = destroy; }
    virtual void TransitionTo() = 0;
    virtual void TransitionAway() = 0;

    /// 1 while the screen is in place, 0 when it is out of sight.
    float Presence() const { return m_presence; }

protected:
    void SetPresence(float presence);

    UIState* const m_screen;

private:
    bool m_destroyOnFadeOut = false;
    float m_presence = 1;
};

/// Slides a screen in from the right or from below, and out the same way; it is always destroyed then.
///
/// The way is measured as a fraction of the window, so turning the device needs no attention.
class SlideTransitionControl : public iUITransitionController {
public:
    using iUITransitionController::iUITransitionController;

    float TransitionTime = 0.25f;

    bool DestroyOnFadeOut() const override { return true; }
    void TransitionTo() override;
    void TransitionAway() override;

private:
    Routine Slide(float target, bool destroy);
};

/// Fades a screen out; a new screen is simply shown.
class AlphaControl : public iUITransitionController {
public:
    using iUITransitionController::iUITransitionController;

    /// Anything below 0.36 seconds is as good as instant.
    float FadeTime = 0.15f;

    void TransitionTo() override;
    void TransitionAway() override;

private:
    Routine Fade(bool in);
};
