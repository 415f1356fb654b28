#pragma once

#include <QMargins>
#include <QObject>
#include <QtQml/qqml.h>

/// Publishes the layout that fits the screen, and its safe area, as the QML singleton `FormFactor`.
class TabletOrientationAdjuster : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(FormFactor)
    QML_SINGLETON
    Q_PROPERTY(Mode mode READ CurrentMode NOTIFY changed)
    Q_PROPERTY(bool tablet READ IsTabletMode NOTIFY changed)
    Q_PROPERTY(bool landscape READ IsLandscapeMode NOTIFY changed)
    Q_PROPERTY(double aspectRatio READ AspectRatio NOTIFY changed)
    Q_PROPERTY(int safeLeft READ SafeLeft NOTIFY changed)
    Q_PROPERTY(int safeTop READ SafeTop NOTIFY changed)
    Q_PROPERTY(int safeRight READ SafeRight NOTIFY changed)
    Q_PROPERTY(int safeBottom READ SafeBottom NOTIFY changed)
public:
    enum class Mode { Phone, TabletPortrait, TabletLandscape };
    Q_ENUM(Mode)

    TabletOrientationAdjuster();

    Mode CurrentMode() const { return m_mode; }
    bool IsTabletMode() const { return m_mode != Mode::Phone; }
    bool IsLandscapeMode() const { return m_mode == Mode::TabletLandscape; }
    /// The screen's width over its height.
    double AspectRatio() const;

    int SafeLeft() const { return SafeArea().left(); }
    int SafeTop() const { return SafeArea().top(); }
    int SafeRight() const { return SafeArea().right(); }
    int SafeBottom() const { return SafeArea().bottom(); }

    // Each of these holds until the screen changes.
    Q_INVOKABLE void ApplyMobileInfo() { Apply(Mode::Phone); }
    Q_INVOKABLE void ApplyPortraitMode() { Apply(Mode::TabletPortrait); }
    Q_INVOKABLE void ApplyLandscapeMode() { Apply(Mode::TabletLandscape); }
    /// The tablet layout for the way the screen is turned.
    Q_INVOKABLE void ApplyTablet();
    /// Goes from the tablet layout to the phone's, or back.
    Q_INVOKABLE void ToggleAdjuster() { IsTabletMode() ? ApplyMobileInfo() : ApplyTablet(); }

signals:
    void changed();

private:
    static QMargins SafeArea();
    void FitScreen();
    void Apply(Mode mode);

    Mode m_mode = Mode::Phone;
};
