#pragma once

#include "engine/SceneManager.h"
#include "support/Printers.h"
#include "support/ScriptedDevice.h"
#include "support/Stepping.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

/// The app's surroundings without a window: an empty data folder, stepped frames, a scripted device, and a clock that
/// stands at Saturday 2026-03-07 10:30 in UTC with the en_US locale.
class Sandbox : public testing::Test {
protected:
    Sandbox();
    ~Sandbox() override;

    /// Ends the "process" and begins another with no components, on the data folder of the named device. A new name is
    /// a new, empty device; the first one is "first".
    void Restart(const QString& deviceName = "first");

    /// Makes a component in the loaded scene.
    template <class T, class... Arguments>
    T* Make(Arguments&&... arguments)
    {
        return Component::Create<T>(Scene(), std::forward<Arguments>(arguments)...);
    }

    /// A parent, receiver or routine owner that lasts as long as the scene.
    QObject* Scene() const { return m_scenes->ActiveScene(); }
    ScriptedDevice& TheDevice() const { return *m_device; }

private:
    void Shutdown();

    QTemporaryDir m_folder;
    std::unique_ptr<FrameLoop> m_loop;
    std::unique_ptr<ScriptedDevice> m_device;
    std::unique_ptr<SceneManager> m_scenes;
};

/// The address of the throwaway server that `./check` starts. The test fails when there is none.
QString TestServerUrl();
/// That server's data folder, with its master key and the mails it sent.
QString TestServerFolder();

/// Collects what is logged, debug lines included, for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    Q_DISABLE_COPY_MOVE(LogCapture)

    QString Text() const;
    bool Contains(const QString& text) const { return Text().contains(text); }

private:
    QtMessageHandler m_previous;
};
