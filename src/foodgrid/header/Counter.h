#pragma once

#include "engine/Routine.h"

#include <QtQml/qqmlregistration.h>

/// A whole number on the screen that can run to a new value; a new run replaces the one under way.
class Counter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int value READ Value NOTIFY changed)
    Q_PROPERTY(float fraction READ Fraction NOTIFY changed)
    Q_PROPERTY(bool over READ IsOver NOTIFY changed)

public:
    using QObject::QObject;

    int Value() const { return m_value; }
    /// Of the goal; 0 for a goal of 0.
    float Fraction() const;
    bool IsOver() const { return m_over; }
    void SetGoal(int goal, bool over);

    void Jump(int target);
    /// Five a frame.
    void CountTo(int target);
    /// In one second.
    void GlideTo(int target);
    bool IsRunning() const { return m_run.IsRunning(); }
    void Finish() { Jump(m_target); }

signals:
    void changed();

private:
    Routine Count();
    Routine Glide();
    void Show(int value);

    int m_value = 0;
    int m_target = 0;
    int m_goal = 0;
    bool m_over = false;
    Routine m_run;
};
