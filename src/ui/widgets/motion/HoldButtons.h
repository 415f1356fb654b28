#pragma once

#include "engine/Routine.h"

#include <QtQml/qqml.h>

/// A press that is timed from `StartHold` to `EndHold`.
class TimedPress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    using QObject::QObject;

    Q_INVOKABLE virtual void StartHold() = 0;
    /// The pointer went up, or began to drag.
    Q_INVOKABLE virtual void EndHold() = 0;
};

/// Reports that a button has been held down, and then that it was let go.
class HoldButton : public TimedPress {
    Q_OBJECT
    QML_ELEMENT
public:
    using TimedPress::TimedPress;

    double HoldTime = 0.01;

    /// Whether a hold has been reported and not yet ended.
    bool IsDown() const { return m_isDown; }
    void StartHold() override;
    void EndHold() override;

signals:
    void held();
    void released();

private:
    bool m_isDown = false;
    DelayedCall m_check;
};

/// Reports a press at once, and again when it has lasted long enough.
class EventClick : public TimedPress {
    Q_OBJECT
    QML_ELEMENT
public:
    using TimedPress::TimedPress;

    double RequiredHoldTime = 0.5;

    void StartHold() override;
    void EndHold() override { m_hold.Stop(); }

signals:
    void holdStarted();
    void holdCompleted();

private:
    Routine Hold();

    Routine m_hold;
};
