#pragma once

/// The pull-and-hold gesture of a list: pulled a row past its top, the list arms; held there long enough and then let
/// go, the gesture completes. It reads no clock of its own: each reading of the pull comes with the time it was taken.
class PullHold {
public:
    explicit PullHold(double holdSeconds)
        : m_minimumRefreshHoldTime(holdSeconds)
    {
    }

    /// Takes how far the list is pulled past its top, in rows (0 at rest), at `now` in seconds. True when the pull was
    /// let go after a long enough hold; the gesture is then back at rest.
    bool Pull(double pulled, double now);
    /// Drops the pull in progress, while nothing may be refreshed; the time already held is kept.
    void Cancel();
    /// The time held counts from nothing again.
    void RestartHold() { m_heldScrollTime = 0; }

    double HoldSeconds() const { return m_minimumRefreshHoldTime; }
    /// Pulled far enough that holding counts.
    bool Armed() const { return m_reachedHold; }
    /// How far the pull or the hold has come, from 0 to 1.
    double Progress() const { return m_progress; }

private:
    void Show(bool armed, double progress);

    double m_minimumRefreshHoldTime;
    /// When the pull reached the arming depth and was held there; negative while it is not held.
    double m_holdStart = -1;
    double m_heldScrollTime = 0;
    bool m_reachedHold = false;
    double m_progress = 0;
};
