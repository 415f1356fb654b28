#pragma once

#include "engine/Routine.h"

#include <QtQml/qqml.h>

/// A saving indicator that turns in eighths for as long as it is shown.
class SaveIconBehavior : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(int angle READ Angle NOTIFY changed)
public:
    using QObject::QObject;

    Q_INVOKABLE void ActivateRotation();
    Q_INVOKABLE void EndRotation();
    bool IsShown() const { return m_turning.IsRunning(); }
    /// Degrees clockwise.
    int Angle() const { return m_angle; }

signals:
    void changed();

private:
    Routine Turn();

    int m_angle = 0;
    Routine m_turning;
};
