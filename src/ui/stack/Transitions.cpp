/*
 * Plays a screen's coming and going as a presence from 0 to 1, announced by `placementChanged` for
 * the stack to place the view. A new transition stops the one that is running, and leaving may end
 * in the screen's destruction.
 */
#include "ui/stack/Transitions.h"

#include "base/Log.h"
#include "ui/stack/UIState.h"

void iUITransitionController::SetPresence(float presence)
{
    m_presence = presence;
    emit m_screen->placementChanged();
}

void SlideTransitionControl::TransitionTo()
{
    Log::Debug(Log::Ui, "Go left " + m_screen->objectName());
    StopAllRoutines();
    // A control that has started goes on from its present presence, so a slide turned back midway
    // does not jump.
    if (!HasStarted())
        SetPresence(0);
    Slide(1, false);
}

void SlideTransitionControl::TransitionAway()
{
    Log::Debug(Log::Ui, "Go right " + m_screen->objectName());
    StopAllRoutines();
    Slide(0, true);
}

Routine SlideTransitionControl::Slide(float target, bool destroy)
{
    // The frame that builds the view is a long one, and must not count as part of the way.
    co_await NextFrameSoon();
    const float start = Presence();
    for (float t = 0; t < 1;) {
        SetPresence(std::lerp(start, target, t));
        // The first step counts as one frame of fixed length, whatever the measured time.
        t += (t == 0 ? float(FrameLoop::FrameSeconds) : FrameLoop::Instance().DeltaTime()) / TransitionTime;
        co_await NextFrame();
    }
    SetPresence(target);
    if (destroy)
        m_screen->Destroy();
}

void AlphaControl::TransitionTo()
{
    StopAllRoutines();
    m_screen->SetShown(true);
    if (HasStarted())
        Fade(true);
}

void AlphaControl::TransitionAway()
{
    StopAllRoutines();
    Fade(false);
}

Routine AlphaControl::Fade(bool in)
{
    constexpr float ShortestPlayed = 0.36f;
    constexpr float FixedStep = 0.02f;
    // Counted in frames, not seconds: a `FadeTime` of 0.5 gives 25 frames, one of 0.3 a single
    // frame.
    const int frames = FadeTime < ShortestPlayed ? 1 : int(std::lround(FadeTime / FixedStep));
    for (int frame = 0; frame < frames; ++frame) {
        const float t = float(frame) / float(frames);
        SetPresence(in ? t : 1 - t);
        co_await NextFrame();
    }
    SetPresence(in ? 1 : 0);
    Log::Debug(Log::Ui, DestroyOnFadeOut() ? "AlphaControl True" : "AlphaControl False");
    if (in)
        co_return;
    m_screen->SetShown(false);
    if (DestroyOnFadeOut())
        m_screen->Destroy();
}
