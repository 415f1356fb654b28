#pragma once

#include "engine/Routine.h"

#include <QtQml/qqmlregistration.h>

class UIState;

/// Pulling the tiles down, holding them for a moment and letting go asks for fresh data, at most once a minute.
class RefreshGesture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(float progress READ Progress NOTIFY changed)
    Q_PROPERTY(float held READ Held NOTIFY changed)
    Q_PROPERTY(bool tutorialShown READ IsTutorialShown NOTIFY changed)

public:
    static constexpr double MinimumRefreshHoldTime = 0.5;
    static constexpr double SecondsUntilUserCanRefreshAgain = 60;

    explicit RefreshGesture(UIState* screen);

    /// How far the tiles are pulled down: 1 is the full pull.
    Q_INVOKABLE void SetPull(float pull);
    /// The length of the indicator's bar, from 0 to 1.
    float Progress() const { return m_reachedHold ? 1 : m_pull; }
    /// At 1, letting go refreshes.
    float Held() const { return float(std::min(m_heldScrollTime / MinimumRefreshHoldTime, 1.0)); }

    /// Shows the hint once, when the gesture can be used and the account has several devices.
    void CheckTutorial();
    bool IsTutorialShown() const { return m_tutorialShown; }
    Q_INVOKABLE void CloseTutorial();

signals:
    /// The receiver has the screen show its loading state until the refresh is over.
    void refreshRequested();
    void changed();

private:
    bool IsAvailable() const;
    void Reset();
    Routine Hold();
    Routine HoldForEndOfRefresh();

    UIState* m_screen;
    float m_pull = 0;
    bool m_reachedHold = false;
    double m_heldScrollTime = 0;
    std::optional<double> m_lastRefreshTime;
    bool m_tutorialShown = false;
    Routine m_hold;
};
