/*
 * Provides the device's functions through Qt, D-Bus and the desktop's own programs. The
 * constructor sets up the watches on network and colour scheme and queues a routine that later
 * wakes the media framework on another thread. That thread and the scanner depend on each other:
 * `Scanner` waits for a running thread before it builds the scanner, and the routine starts no
 * thread once a scanner exists. Pictures go by way of the window: a request stores its callback
 * and emits a signal, and `DeliverPicture` brings the answer.
 */
#include "device/DesktopDevice.h"

#include "base/AppInfo.h"
#include "base/Deployment.h"
#include "base/Files.h"
#include "device/DesktopScanner.h"
#include "device/MailFile.h"
#include "engine/FrameLoop.h"
#include "engine/SceneManager.h"
#include "engine/Waits.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHostAddress>
#include <QMediaDevices>
#include <QNetworkInformation>
#include <QPalette>
#include <QStandardPaths>

namespace {

const QString Portal = "org.freedesktop.portal.Desktop";
const QString PortalPath = "/org/freedesktop/portal/desktop";
const QString PortalSettings = "org.freedesktop.portal.Settings";
const QString Appearance = "org.freedesktop.appearance";
const QString ColourScheme = "color-scheme";

QString PicturesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString PhotoPath()
{
    return AppInfo::DataPath("camera.jpg");
}

} // namespace

DesktopDevice::DesktopDevice(bool offline)
{
    // A server on this machine can be reached with no network at all.
    const QString host = QUrl(Deployment::Current().ServerURL).host();
    if (offline)
        SetReachable(false);
    else if (host != "localhost" && !QHostAddress(host).isLoopback())
        WatchNetwork();
    WatchColourScheme();
    // The scenes are made after the device.
    FrameLoop::Instance().Soon(this, [this] { LoadCamerasAfterStart(); });
}

DesktopDevice::~DesktopDevice()
{
    // The future is invalid if the thread was never started or `Scanner` has already taken its
    // result, and an invalid future must not be waited on.
    if (m_camerasLoading.valid())
        m_camerasLoading.wait();
}

Routine DesktopDevice::LoadCamerasAfterStart()
{
    // After the edition's first screen has been drawn, and whatever the start does after it.
    co_await Until(&SceneManager::Instance(), &SceneManager::sceneLoaded, [] {
        const QString scene = SceneManager::Instance().ActiveSceneName();
        return !scene.isEmpty() && scene != u"Startup";
    });
    co_await Signal(&FrameLoop::Instance(), &FrameLoop::wentStill);
    // The scanner may have been opened during the waits above, and then the framework is awake
    // already.
    if (m_scanner)
        co_return;
    m_loadingWork = std::make_unique<OutsideWork>();
    // A thread that Qt did not start leaves the media framework's watch for new cameras to the window's thread,
    // whose event loop serves it as it would had the window's thread woken the framework. The device outlives the
    // thread: its destruction waits for it.
    m_camerasLoading = std::async(std::launch::async, [this] {
        QMediaDevices::videoInputs();
        // Queued, so that `m_loadingWork` is reset on the device's thread and not on this one. Qt
        // drops the call if the device is destroyed before it runs.
        QMetaObject::invokeMethod(
            this, [this] { m_loadingWork.reset(); }, Qt::QueuedConnection);
    });
}

void DesktopDevice::WatchNetwork()
{
    // With no backend there is nothing to follow, and the reachable state stays as it is.
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    const auto follow = [this] {
        // Only a definite disconnection counts as offline; an unknown state, or a network that
        // reaches no further than the local site, counts as reachable.
        SetReachable(QNetworkInformation::instance()->reachability()
                     != QNetworkInformation::Reachability::Disconnected);
    };
    connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this, follow);
    // The signal reports changes only, so the present state is read once by hand.
    follow();
}

void DesktopDevice::WatchColourScheme()
{
    // A first guess from the window's colour, whose lightness runs from 0 to 255. It stands where
    // there is no session bus or the portal gives no valid answer.
    SetDarkMode(QGuiApplication::palette().window().color().lightness() < 128);
    if (!HasSessionBus())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Subscribing before the read below means that a change made in between is not missed. The
    // slot is found by its text at run time, so its name and parameter types here must match the
    // declaration.
    bus.connect(Portal, PortalPath, PortalSettings, "SettingChanged", this,
                SLOT(OnDesktopSettingChanged(QString, QString, QDBusVariant)));
    auto* answer = new QDBusPendingCallWatcher(
        bus.asyncCall(QDBusMessage::createMethodCall(Portal, PortalPath, PortalSettings, "Read")
                      << Appearance << ColourScheme),
        this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer] {
        // "Read" wraps its value twice.
        if (const QDBusPendingReply<QDBusVariant> reply = *answer; reply.isValid())
            OnDesktopSettingChanged(Appearance, ColourScheme, reply.value().variant().value<QDBusVariant>());
        answer->deleteLater();
    });
}

void DesktopDevice::OnDesktopSettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    constexpr uint prefersDark = 1;
    // A value other than 1 selects light, and so does one that is not a number, since `toUInt`
    // then gives 0.
    if (group == Appearance && key == ColourScheme)
        SetDarkMode(value.variant().toUInt() == prefersDark);
}

QString DesktopDevice::Model() const
{
    return "Desktop " + QSysInfo::currentCpuArchitecture();
}

QString DesktopDevice::OperatingSystem() const
{
    return QSysInfo::prettyProductName();
}

// Only notifications depend on anything here, namely the session bus that carries them; other
// permissions are reported as granted.
Device::PermissionState DesktopDevice::CheckPermission(Permission permission) const
{
    return permission != Permission::Notifications || HasSessionBus() ? PermissionState::Granted
                                                                      : PermissionState::Denied;
}

void DesktopDevice::RequestPermission(Permission)
{
    // A desktop does not ask: the answer is known already.
    FrameLoop::Instance().Soon(this, [this] { emit permissionChanged(); });
}

DesktopScanner& DesktopDevice::Scanner() const
{
    if (!m_scanner) {
        // Blocks until the framework is awake. Taking the result also makes the future invalid, so
        // neither a later call nor the destructor waits for it again.
        if (m_camerasLoading.valid())
            m_camerasLoading.get();
        m_scanner = std::make_unique<DesktopScanner>();
        // `HasCamera` is const and may be the first to need the scanner, while relaying its
        // signals takes a non-const receiver.
        auto* self = const_cast<DesktopDevice*>(this);
        connect(m_scanner.get(), &DesktopScanner::found, self, &Device::barcodeScanned);
        connect(m_scanner.get(), &DesktopScanner::camerasChanged, self, &Device::camerasChanged);
    }
    return *m_scanner;
}

bool DesktopDevice::HasCamera() const
{
    return Scanner().HasCamera();
}

void DesktopDevice::StartBarcodeScan()
{
    Scanner().Start();
}

void DesktopDevice::StopBarcodeScan()
{
    // Goes past `Scanner()`, which would build a scanner, and perhaps wait for the framework, just
    // to stop it.
    if (m_scanner)
        m_scanner->Stop();
}

void DesktopDevice::SetScanPreview(QObject* videoSink)
{
    Scanner().SetPreview(videoSink);
}

void DesktopDevice::TakePicture(PictureCallback callback)
{
    // Answers a request that is still open as cancelled before its callback is overwritten, and
    // removes a photo left at the camera's path.
    DeliverPicture({});
    m_pictureCallback = callback;
    emit cameraRequested(PhotoPath());
}

void DesktopDevice::PickPicture(PictureCallback callback)
{
    DeliverPicture({});
    m_pictureCallback = callback;
    emit galleryRequested(QFile::exists(PicturesFolder()) ? PicturesFolder() : QDir::homePath());
}

void DesktopDevice::DeliverPicture(const QString& path)
{
    // The member is emptied before the call, so a callback that starts a new request does not have
    // its new callback wiped. The camera's photo is removed right afterwards, so the callback must
    // be done with the file when it returns; a picture picked elsewhere stays.
    std::exchange(m_pictureCallback, nullptr)(path);
    Files::Remove(PhotoPath());
}

bool DesktopDevice::SaveToGallery(const QString& album, const QString& fileName, const QByteArray& bytes)
{
    return Files::WriteAtomically(PicturesFolder() + u'/' + Files::SafeName(album) + u'/' + Files::SafeName(fileName),
                                  bytes);
}

bool DesktopDevice::ShareFile(const QString& path)
{
    // The desktop's handler (the portal, else xdg-open) is what a desktop has for sharing.
    return QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool DesktopDevice::OpenUrl(const QUrl& url)
{
    // Some addresses come from the server, and the desktop would also run a local file.
    return (url.scheme() == "https" || url.scheme() == "http") && QDesktopServices::openUrl(url);
}

Device::ComposedMail DesktopDevice::ComposeMail(const Mail& mail)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString file = MailFile::Write(mail, folder);
    // A file that was written but could not be opened is still returned, with false beside it; if
    // writing failed, the path is empty and no opening is tried.
    return {file, !file.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(file))};
}

void DesktopDevice::SetClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void DesktopDevice::LeaveApp()
{
    QCoreApplication::quit();
}
