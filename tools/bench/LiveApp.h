#pragma once

#include "app/Application.h"
#include "device/DesktopDevice.h"

class QQuickItem;

/// The real app on real time, with the means to use it and to see when it has drawn. A step that fails throws.
class LiveApp {
public:
    explicit LiveApp(bool offline);

    /// Starts the app, and returns when its home has been drawn: the grid with its tiles, the fasting home, or the
    /// plan list with its plans (or the session that runs over it).
    void Start();
    /// The same for a data folder without a diary: it gets a goal in place of the wizard.
    void StartFirstTime();
    /// Starts the app without waiting for anything.
    void Boot() { m_application.Boot(); }

    void Await(const QString& what, const std::function<bool()>& condition, double seconds = 30);
    /// Returns at the end of the first frame that is drawn while the condition holds.
    void AwaitDrawn(const QString& what, const std::function<bool()>& condition);
    /// Until no request is out and no transition runs.
    void Rest(double seconds = 30);
    void Idle(double seconds);

    QQuickItem* Find(const QString& target);
    /// Moves the view that holds the target until the target lies in its middle, or as near as the view goes.
    void ScrollTo(const QString& target);
    /// The milliseconds from a tap until a frame is drawn in which the condition holds.
    double TimeTap(const QString& target, const std::function<bool()>& condition);
    /// The milliseconds from a tap until the first frame of the screen that it opens. Returns when that is at rest.
    double TimeOpening(const QString& target, const QString& screen);
    double TimeKey(Qt::Key key, const QString& text);
    /// The milliseconds from pushing the registered screen, with its sample content, until its first frame, as its
    /// opener's tap would push it; none when it declined to open. Returns when that is at rest.
    std::optional<double> TimePush(const QString& screen);

    QQuickWindow& Window() const { return m_application.Window(); }

private:
    void AwaitGrid();

    FrameLoop m_loop{FrameLoop::Mode::RealTime};
    DesktopDevice m_device;
    SceneManager m_scenes;
    Application m_application{QSize(390, 844)};
};
