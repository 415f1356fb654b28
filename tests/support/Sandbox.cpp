/*
 * Gives each test the same clock, settings and empty folder, and builds the loop, device and
 * scenes that it runs on. Restart takes down the old set before it makes the new one, while the
 * folder stays until the test ends. LogCapture swaps the process-wide message handler for one that
 * adds to a text shared by this file, so captures are meant to follow one another.
 */
#include "support/Sandbox.h"

#include "base/AppInfo.h"
#include "base/Clock.h"
#include "base/Deployment.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <mutex>

namespace {

std::mutex logLock;
QString logged;
QtMessageHandler capturePassOn = nullptr;

QString Required(const char* variable)
{
    const QString value = qEnvironmentVariable(variable);
    if (value.isEmpty())
        throw std::runtime_error(std::string(variable) + " is not set: run this test through ./check");
    return value;
}

} // namespace

Sandbox::Sandbox()
{
    Clock::SetZone(QTimeZone::utc());
    Clock::SetLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    Clock::Set(DateTime(2026, 3, 7, 10, 30));
    AppInfo::Current() = {};
    Deployment::Current() = {};
    Deployment::Current().ServerURL = "http://127.0.0.1:1/parse"; // Never a developer's own server.
    Restart();
}

Sandbox::~Sandbox()
{
    Shutdown();
    Clock::Reset();
}

void Sandbox::Restart(const QString& deviceName)
{
    Shutdown();
    AppInfo::Current().DataDirectory = m_folder.filePath(deviceName);
    QDir().mkpath(AppInfo::Current().DataDirectory);
    m_loop = std::make_unique<FrameLoop>(FrameLoop::Mode::Stepped);
    m_device = std::make_unique<ScriptedDevice>();
    m_scenes = std::make_unique<SceneManager>();
}

void Sandbox::Shutdown()
{
    // The reverse of the order in Restart: the scenes go first, and the deletions they posted run
    // while the device and the loop still stand.
    m_scenes.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_device.reset();
    m_loop.reset();
}

QString TestServerUrl()
{
    return Required("KINDORA_TEST_SERVER");
}

QString TestServerFolder()
{
    return Required("KINDORA_TEST_SERVER_DIR");
}

LogCapture::LogCapture()
    : m_previous(qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        // The model tester's faults still fail the test.
        if (qstrcmp(context.category, "qt.modeltest") == 0 && capturePassOn)
            return capturePassOn(type, context, message);
        // Qt calls the handler on the thread that logs, which need not be the test's.
        const std::lock_guard lock(logLock);
        logged += message + u'\n';
    }))
{
    // The handler captures nothing and cannot reach the member, so it finds the earlier handler
    // here.
    capturePassOn = m_previous;
    QLoggingCategory::setFilterRules("kindora.*.debug=true");
}

LogCapture::~LogCapture()
{
    QLoggingCategory::setFilterRules({});
    qInstallMessageHandler(m_previous);
    const std::lock_guard lock(logLock);
    logged.clear();
}

QString LogCapture::Text() const
{
    const std::lock_guard lock(logLock);
    return logged;
}
