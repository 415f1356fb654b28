#pragma once

#include "engine/SceneManager.h"

#include <QQmlEngine>
#include <QQuickWindow>

/// The running app: its scenes and screens, and the window that shows them and plays the phone.
///
/// It stands on a `FrameLoop`, a `Device` and a `SceneManager`, which must outlive it.
class Application : public QObject {
public:
    explicit Application(QSize size);
    ~Application() override;

    /// Loads the start scene.
    void Boot();

    QQuickWindow& Window() const { return *m_window; }

protected:
    bool eventFilter(QObject* window, QEvent* event) override;

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};
