/*
 * Turns successive readings of a list's pull into an armed state, a progress and, on letting go, a
 * completed gesture. Before arming, progress follows the distance; afterwards it follows the time
 * held.
 */
#include "friends/PullHold.h"

#include <algorithm>

void PullHold::Show(bool armed, double progress)
{
    m_reachedHold = armed;
    m_progress = std::clamp(progress, 0.0, 1.0);
}

void PullHold::Cancel()
{
    m_holdStart = -1;
    Show(false, 0);
}

bool PullHold::Pull(double pulled, double now)
{
    const double h = m_minimumRefreshHoldTime;
    if (!m_reachedHold) {
        if (pulled >= 1) {
            m_holdStart = now;
            m_heldScrollTime = 0;
            Show(true, 0);
        } else {
            Show(false, pulled <= 0.01 ? 0 : pulled);
        }
        return false;
    }
    if (pulled < 0) {
        m_holdStart = -1;
        Show(true, 0);
        return false;
    }
    // Held at the arming depth, the time counts up to twice what a refresh needs.
    if (pulled >= 1) {
        // Resuming backdates the start so that earlier time still counts: with 0.5 s held and a
        // resume at 10, the start becomes 9.5.
        if (m_holdStart < 0)
            m_holdStart = now - m_heldScrollTime;
        m_heldScrollTime = std::min(2 * h, now - m_holdStart);
    } else if (m_holdStart >= 0) {
        m_heldScrollTime = std::min(2 * h, now - m_holdStart);
        m_holdStart = -1;
    }
    if (pulled < 1 && m_heldScrollTime < h) {
        // A hold that is still too short survives a slip to between 0.5 and 1; below 0.5 it is
        // lost and the list disarms.
        if (pulled < 0.5) {
            m_heldScrollTime = 0;
            Show(false, 0);
        } else {
            Show(true, m_heldScrollTime / h);
        }
        return false;
    }
    if (pulled < 1 && m_heldScrollTime > h) {
        // Let go after holding long enough.
        m_heldScrollTime = 0;
        Show(false, 0);
        return true;
    }
    Show(true, m_heldScrollTime / h);
    return false;
}
