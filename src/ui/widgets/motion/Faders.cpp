/*
 * Drives fades, a colour pulse and text changes as routines that step values over frames and emit
 * `changed` for the view. Each routine is held in a member and stopped before its successor
 * starts, so two never write the same value at once. `LocalizedTextState` uses its own
 * `AlphaFader` to hide the text, swap it and show it again.
 */
#include "ui/widgets/motion/Faders.h"

#include "base/Log.h"
#include "engine/Waits.h"

void AlphaFader::SetAlpha(double alpha)
{
    m_alpha = std::clamp(alpha, 0.0, 1.0);
    emit changed();
}

void AlphaFader::SetEnabled(bool enabled)
{
    if (ManualMode)
        return;
    if (enabled)
        StartFade(FadeOut ? 0 : 1);
    else
        m_fade.Stop();
}

void AlphaFader::FadeManually(double target)
{
    // Even when there is nothing to do, a fade the other way must not go on.
    m_fade.Stop();
    // A group already at its target would jump to the far end and fade again. A lone graphic goes
    // on, since a fade to 0 must still mark it removed.
    if (!IsGroup || m_alpha != target)
        StartFade(target);
}

void AlphaFader::StartFade(double target)
{
    m_fade.Stop();
    if (m_removed)
        return;
    if (IsGroup)
        SetAlpha(1 - target);
    m_fade = Fade(target);
}

Routine AlphaFader::Fade(double target)
{
    if (FadeDelay > 0)
        co_await Seconds(FadeDelay);
    // The exact comparison ends because `SetAlpha` clamps an overshooting step to exactly 0 or 1,
    // the two targets in use.
    while (m_alpha != target) {
        const double step = FadeTime > 0 ? FrameLoop::Instance().DeltaTime() / FadeTime : 1;
        SetAlpha(m_alpha + (target > 0 ? step : -step));
        co_await NextFrame();
    }
    m_removed = !IsGroup && target == 0;
    emit changed();
}

void RapidFadeInAndOut::SetEnabled(bool enabled)
{
    if (enabled == IsEnabled())
        return;
    m_pulse.Stop();
    if (enabled)
        m_pulse = Pulse();
    emit changed();
}

QColor RapidFadeInAndOut::Color() const
{
    const auto blend = [this](float (QColor::*channel)() const) {
        return std::lerp((FadeOutColor.*channel)(), (FadeInColor.*channel)(), m_blend);
    };
    return QColor::fromRgbF(blend(&QColor::redF), blend(&QColor::greenF), blend(&QColor::blueF),
                            blend(&QColor::alphaF));
}

Routine RapidFadeInAndOut::Pulse()
{
    constexpr int FramesIn = 51;
    constexpr int FramesOut = 41;
    // A cycle is 92 frames: 0 to 50 move toward `FadeInColor`, 51 to 91 back.
    for (int frame = 0;; frame = (frame + 1) % (FramesIn + FramesOut)) {
        co_await NextFrame();
        m_angle = std::fmod(m_angle - RotateSpeed, 360);
        m_blend = frame < FramesIn ? std::lerp(m_blend, 1.0f, 0.15f) : std::lerp(m_blend, 0.0f, 0.1f);
        emit changed();
    }
}

void LocalizedTextState::ChangeState(int newState)
{
    if (newState < 0 || newState >= States.size()) {
        Log::Error(Log::Ui, States.isEmpty() ? "Localized Text State doesn't have any strings!"
                                             : "Localized Text State has no such state");
        return;
    }
    m_change.Stop();
    m_change = FadeTo(newState);
}

Routine LocalizedTextState::FadeTo(int newState)
{
    m_fader.FadeTime = FadeTime;
    if (FadeTime > 0) {
        m_fader.ManualFadeOut();
        // The extra 0.05 seconds lets the fade's last frame pass before the text is swapped.
        co_await Seconds(FadeTime + 0.05);
    }
    m_state = newState;
    emit changed();
    m_fader.ManualFadeIn();
}
