#pragma once

#include "device/DesktopNotifier.h"
#include "engine/Routine.h"

#include <future>

class DesktopScanner;
class OutsideWork;
class QDBusVariant;

/// The device as a Linux desktop can play it. The window shows the camera and the file dialog when asked to.
class DesktopDevice : public Device {
    Q_OBJECT
public:
    /// An `offline` device never has a network.
    explicit DesktopDevice(bool offline);
    ~DesktopDevice() override;

    QString Model() const override;
    QString OperatingSystem() const override;

    PermissionState CheckPermission(Permission permission) const override;
    void RequestPermission(Permission permission) override;

    bool ScheduleNotification(const Notification& notification) override { return m_notifier.Schedule(notification); }
    void CancelNotification(const QString& id) override { m_notifier.Cancel(id); }
    void CancelAllNotifications() override { m_notifier.CancelAll(); }

    bool HasCamera() const override;
    void StartBarcodeScan() override;
    void StopBarcodeScan() override;
    void SetScanPreview(QObject* videoSink) override;

    void TakePicture(PictureCallback callback) override;
    void PickPicture(PictureCallback callback) override;
    bool ShareFile(const QString& path) override;
    bool SaveToGallery(const QString& album, const QString& fileName, const QByteArray& bytes) override;

    bool OpenUrl(const QUrl& url) override;
    /// Into the Documents folder, since no mail program here takes an HTML body by any other way.
    ComposedMail ComposeMail(const Mail& mail) override;
    void SetClipboardText(const QString& text) override;
    QString RequestReview() override { return "NoStore"; }
    void LeaveApp() override;

    /// Answers the open camera or gallery request; an empty path is a cancel.
    void DeliverPicture(const QString& path);

signals:
    /// The photo is to be written to `path`, which is removed once it has been delivered.
    void cameraRequested(const QString& path);
    void galleryRequested(const QString& folder);

private slots:
    void OnDesktopSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void WatchNetwork();
    void WatchColourScheme();
    /// Once the app first rests after its start, wakes the media framework on a thread of its own, so that the
    /// scanner's first opening finds its list of cameras at hand.
    Routine LoadCamerasAfterStart();
    /// Made on first use, after the media framework has woken: looking for cameras wakes it.
    DesktopScanner& Scanner() const;

    DesktopNotifier m_notifier;
    PictureCallback m_pictureCallback;
    mutable std::unique_ptr<DesktopScanner> m_scanner;
    /// The waking media framework, which the window's thread leaves alone until it is awake.
    mutable std::future<void> m_camerasLoading;
    std::unique_ptr<OutsideWork> m_loadingWork;
};
