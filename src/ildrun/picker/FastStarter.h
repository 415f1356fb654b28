#pragma once

#include "engine/Routine.h"
#include "model/diary/FastLog.h"

#include <QObject>
#include <functional>

class UIState;

/// Starts a fast from a screen of the picker: the optional start weight, the new record, its registration while the
/// screen shows "Saving fast...", and the hand-over to the timer.
class FastStarter : public QObject {
    Q_OBJECT
public:
    /// Where the two screens that start fasts differ.
    struct Rules {
        /// Offered in pounds when no earlier fast has a start weight; 85 kg stands in for it with metric units.
        float defaultPounds = 180;
        /// The earlier start weight is offered in whole pounds.
        bool roundEarlierWeight = true;
        /// Of the message after a failed registration.
        QString failureTitle = "Try Again";
    };

    FastStarter(UIState& screen, Rules rules);

    /// Fills in the new fast before it is stored and registered.
    std::function<void(FastLog&)> Prepare;

    /// Asks before a running fast is replaced, and for a start weight when the fast is long enough, then starts it; a
    /// length of 0 or less starts nothing.
    void Begin(int hours);

    int FastTime() const { return m_fastTime; }
    /// In pounds; `FastLog::NoWeight` when none was entered.
    float StartingWeight() const { return m_startingWeight; }
    const FastLogPtr& CreatedFast() const { return m_createdFast; }
    bool IsStarting() const { return m_starting; }
    /// What the weight dialog starts at, in the user's unit.
    float OfferedWeight() const;

    static constexpr float MetricDefaultWeight = 85;
    static constexpr int FramesBeforeTimer = 2;

private:
    void ReplaceAnswered(int choice);
    void AskWeight();
    void WeightAnswered(int choice);
    void WeightEntered(float weight);
    void ActivateFast();
    void Registered(bool failed);
    Routine GoToFastScreenSoon();
    void GoToFastScreen();

    UIState& m_screen;
    const Rules m_rules;
    int m_fastTime = 0;
    float m_startingWeight = FastLog::NoWeight;
    FastLogPtr m_createdFast;
    /// The running fast that the new one replaces once it has started.
    FastLogPtr m_replaced;
    bool m_starting = false;
};
