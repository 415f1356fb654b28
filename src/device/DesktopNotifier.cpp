/*
 * Holds notifications until they are due and then sends them to the desktop's notification service
 * over D-Bus. `Schedule` adds to `m_scheduled` and runs `ShowDue`, which shows what is due, keeps
 * the rest and sets one timer for the next look. The service's ids are collected in `m_shown` for
 * `CancelAll` to close, while `Cancel` reaches only what still waits.
 */
#include "device/DesktopNotifier.h"

#include "base/Log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QFile>

namespace {

QDBusPendingCall CallNotificationService(const QString& method, const QVariantList& arguments)
{
    const QString service = "org.freedesktop.Notifications";
    QDBusMessage call = QDBusMessage::createMethodCall(service, "/org/freedesktop/Notifications", service, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(call);
}

} // namespace

// The address and the socket file are checked first, so `sessionBus()`, which tries to connect, is
// not called where neither exists.
bool HasSessionBus()
{
    return (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")
            || QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus"))
           && QDBusConnection::sessionBus().isConnected();
}

bool DesktopNotifier::Schedule(const Device::Notification& notification)
{
    if (!HasSessionBus())
        return false;
    // A waiting notification with the same id is replaced, not doubled.
    Cancel(notification.id);
    m_scheduled.append(notification);
    ShowDue();
    return true;
}

void DesktopNotifier::Cancel(const QString& id)
{
    m_scheduled.removeIf([&](const Device::Notification& notification) { return notification.id == id; });
}

void DesktopNotifier::CancelAll()
{
    m_scheduled.clear();
    for (const uint id : std::exchange(m_shown, {}))
        CallNotificationService("CloseNotification", {id});
}

void DesktopNotifier::ShowDue()
{
    // Timers stand still while the machine sleeps, so the wall clock is looked at every minute.
    double wait = 60;
    const DateTime now = DateTime::Now();
    // Taking the list out lets the loop append to `m_scheduled` what must go on waiting. With one
    // due in 20 seconds and one in 300, the next look comes after 20; with only the latter, after
    // 60.
    for (const Device::Notification& notification : std::exchange(m_scheduled, {})) {
        if (notification.fireTime <= now) {
            Show(notification);
        } else {
            wait = std::min(wait, (notification.fireTime - now).TotalSeconds());
            m_scheduled.append(notification);
        }
    }
    // A call from `Schedule` can come while a timer is running, and two would otherwise run side
    // by side.
    m_nextLook.Cancel();
    if (!m_scheduled.isEmpty())
        m_nextLook = FrameLoop::Instance().After(wait, this, [this] { ShowDue(); });
}

void DesktopNotifier::Show(const Device::Notification& notification)
{
    // The types matter: D-Bus sends each argument under its own type, and "Notify" takes an
    // unsigned id and a signed timeout.
    constexpr uint replacesNone = 0;
    constexpr int defaultTimeout = -1;
    // The service may read the body as markup, so the text is escaped to appear as written.
    auto* answer = new QDBusPendingCallWatcher(
        CallNotificationService("Notify",
                                {notification.channel, replacesNone, "kindora", notification.title,
                                 notification.text.toHtmlEscaped(), QStringList(), QVariantMap(), defaultTimeout}),
        this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer] {
        if (const QDBusPendingReply<uint> reply = *answer; reply.isValid())
            m_shown.append(reply.value());
        else
            Log::Warning(Log::App, "The desktop did not show a notification: " + reply.error().message());
        answer->deleteLater();
    });
}
