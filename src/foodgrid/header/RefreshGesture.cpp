/*
 * Turns pulling down, holding and letting go into a request to refresh. SetPull takes in the
 * position, Hold adds up the time at full pull, and letting go after a full hold starts
 * HoldForEndOfRefresh. A pause after each refresh keeps the gesture from starting another too
 * soon.
 */
#include "foodgrid/header/RefreshGesture.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/services/FitnessLibrary.h"
#include "backend/services/SaveSystem.h"
#include "base/Log.h"
#include "engine/Waits.h"
#include "foodgrid/header/SyncStatus.h"
#include "ui/stack/UIManager.h"

RefreshGesture::RefreshGesture(UIState* screen)
    : QObject(screen)
    , m_screen(screen)
{
}

bool RefreshGesture::IsAvailable() const
{
    // Before the first refresh there is no time to compare with, hence no pause.
    const bool pausing =
        m_lastRefreshTime && FrameLoop::Instance().Time() < *m_lastRefreshTime + SecondsUntilUserCanRefreshAgain;
    return ConnectionMonitor::IsOnline() && !pausing && !m_screen->Manager()->IsLoadingShown()
           && !SyncStatus::IsLogSyncing();
}

void RefreshGesture::SetPull(float pull)
{
    if (!IsAvailable())
        return Reset();
    m_pull = pull;
    if (pull >= 1) {
        m_reachedHold = true;
        if (!m_hold.IsRunning())
            m_hold = Hold();
    } else if (Held() >= 1) {
        // Clears the held time first, so that further movement of the same pull does not ask
        // again.
        Reset();
        HoldForEndOfRefresh();
    } else if (pull < 0.5f) {
        // Between 0.5 and 1 the held time is kept, so a finger that slips a little can go on
        // holding.
        m_reachedHold = false;
        m_heldScrollTime = 0;
    }
    emit changed();
}

void RefreshGesture::Reset()
{
    m_hold.Stop();
    m_pull = 0;
    m_reachedHold = false;
    m_heldScrollTime = 0;
    emit changed();
}

Routine RefreshGesture::Hold()
{
    while (m_pull >= 1 && Held() < 1) {
        co_await NextFrame();
        m_heldScrollTime += FrameLoop::Instance().DeltaTime();
        emit changed();
    }
}

Routine RefreshGesture::HoldForEndOfRefresh()
{
    // Set here to block the gesture while the refresh starts, and again below so that the pause
    // counts from its end.
    m_lastRefreshTime = FrameLoop::Instance().Time();
    CloseTutorial();
    emit refreshRequested();
    // Leaves a frame for loading to begin; otherwise the wait below could find it not yet started
    // and take it as finished.
    co_await NextFrame();
    co_await Until(m_screen, &UIState::loadingChanged, [this] { return !m_screen->IsLoading(); });
    m_lastRefreshTime = FrameLoop::Instance().Time();
    Log::Debug(Log::Ui, "Go back to end of refresh on food grid.");
}

void RefreshGesture::CheckTutorial()
{
    const QString key = "ShowedRefreshTutorial";
    const auto library = FitnessLibrary::Instance;
    // Shown once, and only with two or more devices. The key is stored only when the gesture can
    // be used now, so otherwise the tutorial waits for a later call.
    if (!library || SaveSystem::GetBool(key) || library->AllDeviceIDsAndModels().size() < 2 || !IsAvailable())
        return;
    SaveSystem::SetBool(key, true);
    m_tutorialShown = true;
    emit changed();
}

void RefreshGesture::CloseTutorial()
{
    m_tutorialShown = false;
    emit changed();
}
