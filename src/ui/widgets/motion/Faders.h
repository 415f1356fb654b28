#pragma once

#include "engine/Routine.h"

#include <QColor>
#include <QtQml/qqml.h>

/// Fades something in or out when it is enabled, or on request.
class AlphaFader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fadeTime MEMBER FadeTime)
    Q_PROPERTY(double fadeDelay MEMBER FadeDelay)
    Q_PROPERTY(bool fadeOut MEMBER FadeOut)
    Q_PROPERTY(bool manualMode MEMBER ManualMode)
    Q_PROPERTY(bool group MEMBER IsGroup)
    Q_PROPERTY(double alpha READ Alpha NOTIFY changed)
    Q_PROPERTY(bool removed READ IsRemoved NOTIFY changed)
public:
    using QObject::QObject;

    double FadeTime = 1;
    double FadeDelay = 0;
    bool FadeOut = false;
    /// Enabling does nothing.
    bool ManualMode = false;
    /// A group starts each fade from the far end and stays. A lone graphic starts from where it is, and is removed once
    /// it has faded out.
    bool IsGroup = true;

    double Alpha() const { return m_alpha; }
    void SetAlpha(double alpha);
    bool IsRemoved() const { return m_removed; }

    Q_INVOKABLE void SetEnabled(bool enabled);
    Q_INVOKABLE void ManualFadeIn() { FadeManually(1); }
    Q_INVOKABLE void ManualFadeOut() { FadeManually(0); }

signals:
    void changed();

private:
    void FadeManually(double target);
    void StartFade(double target);
    Routine Fade(double target);

    double m_alpha = 1;
    bool m_removed = false;
    Routine m_fade;
};

/// Pulses between two colours and turns, by frames and not by time, while it is enabled.
class RapidFadeInAndOut : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor fadeInColor MEMBER FadeInColor)
    Q_PROPERTY(QColor fadeOutColor MEMBER FadeOutColor)
    Q_PROPERTY(double rotateSpeed MEMBER RotateSpeed)
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled NOTIFY changed)
    Q_PROPERTY(QColor color READ Color NOTIFY changed)
    Q_PROPERTY(double angle READ Angle NOTIFY changed)
public:
    using QObject::QObject;

    QColor FadeInColor;
    QColor FadeOutColor;
    /// Degrees a frame, counter-clockwise.
    double RotateSpeed = 0;

    bool IsEnabled() const { return m_pulse.IsRunning(); }
    void SetEnabled(bool enabled);
    QColor Color() const;
    /// Degrees clockwise.
    double Angle() const { return m_angle; }

signals:
    void changed();

private:
    Routine Pulse();

    /// How far the colour is from `FadeOutColor` toward `FadeInColor`.
    float m_blend = 0;
    double m_angle = 0;
    Routine m_pulse;
};

/// A label's text out of a fixed set, which fades from one to the next.
class LocalizedTextState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList states MEMBER States NOTIFY changed)
    Q_PROPERTY(double fadeTime MEMBER FadeTime)
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(int state READ State NOTIFY changed)
    Q_PROPERTY(AlphaFader* fader READ Fader CONSTANT)
public:
    using QObject::QObject;

    QStringList States;
    double FadeTime = 0.1;

    QString Text() const { return States.value(m_state); }
    int State() const { return m_state; }
    AlphaFader* Fader() { return &m_fader; }
    Q_INVOKABLE void ChangeState(int newState);

signals:
    void changed();

private:
    Routine FadeTo(int newState);

    int m_state = 0;
    AlphaFader m_fader;
    Routine m_change;
};
