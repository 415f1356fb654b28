#pragma once

#include "base/DateTime.h"
#include "device/PreferenceStore.h"
#include "engine/Callback.h"

#include <QMargins>
#include <QSize>
#include <QUrl>
#include <QVariantMap>

/// Everything outside the process. What a device cannot do it reports as a failure, never as success.
class Device : public QObject {
    Q_OBJECT
public:
    enum class Permission { Notifications, Camera, GalleryRead, GalleryWrite };
    enum class PermissionState { ShouldAsk, Granted, Denied };

    struct Notification {
        QString id;
        QString channel;
        QString title;
        QString text;
        DateTime fireTime; ///< Local time.
    };

    struct Mail {
        QString to;
        QString subject;
        QString body;
        bool isHtml = false;
    };
    /// Where a composed mail went.
    struct ComposedMail {
        /// The file that holds it; empty when it could not be written.
        QString file;
        /// A mail program took it.
        bool opened = false;
    };

    /// Gets the picture file's path, or an empty one when the person cancelled or there is no camera.
    using PictureCallback = Callback<void(QString path)>;

    /// Opens the key-value store in the data folder.
    Device();
    ~Device() override;
    static Device& Instance();

    PreferenceStore& Preferences() { return m_preferences; }

    virtual QString Model() const = 0;
    virtual QString OperatingSystem() const = 0;
    /// "Handheld", "Desktop", "Console" or "Unknown".
    virtual QString TypeName() const { return "Desktop"; }

    /// Whether there is a network at all; "unknown" counts as reachable.
    bool IsReachable() const { return m_reachable; }
    /// The system's own colour scheme.
    bool IsDarkMode() const { return m_darkMode; }
    /// The size of the window, which plays the screen.
    QSize ScreenSize() const { return m_screenSize; }
    /// How far notches and system bars reach in from each edge.
    QMargins SafeAreaMargins() const { return m_safeAreaMargins; }
    /// Whether the system has a back swipe of its own.
    virtual bool UsesGestureNavigation() const { return false; }

    void SetReachable(bool reachable);
    void SetDarkMode(bool darkMode);
    void SetScreenSize(QSize size);
    void SetSafeAreaMargins(QMargins margins);

    virtual PermissionState CheckPermission(Permission permission) const = 0;
    /// The answer comes with `permissionChanged`.
    virtual void RequestPermission(Permission permission) = 0;

    /// Replaces a scheduled notification with the same id.
    virtual bool ScheduleNotification(const Notification& notification) = 0;
    virtual void CancelNotification(const QString& id) = 0;
    virtual void CancelAllNotifications() = 0;

    /// Whether there is a camera at all; its permission is a question of its own.
    virtual bool HasCamera() const = 0;
    /// Reads the camera's frames until one shows a code, whose text then comes once with `barcodeScanned`; starting
    /// again begins a new scan. Without a camera, or its permission, nothing comes.
    virtual void StartBarcodeScan() = 0;
    /// Ends the scan and lets the camera go.
    virtual void StopBarcodeScan() = 0;
    /// The video sink of a view that shows the frames of a scan, or null.
    virtual void SetScanPreview(QObject* /*videoSink*/) {}

    virtual void TakePicture(PictureCallback callback) = 0;
    virtual void PickPicture(PictureCallback callback) = 0;
    virtual bool SaveToGallery(const QString& album, const QString& fileName, const QByteArray& bytes) = 0;
    /// Offers a file to the system's sharing, or its handler for the file; false when nothing took it.
    virtual bool ShareFile(const QString& path) = 0;

    virtual bool OpenUrl(const QUrl& url) = 0;
    /// Writes the mail as a file that a mail program sends, and hands it to one.
    virtual ComposedMail ComposeMail(const Mail& mail) = 0;
    virtual void SetClipboardText(const QString& text) = 0;
    /// Starts the store's review flow. Returns the name of the error, or an empty text.
    virtual QString RequestReview() = 0;
    /// What the back key does on a home screen: a phone goes to the background, a desktop quits.
    virtual void LeaveApp() = 0;
    /// Counts a use of the app for the analytics service; a desktop only writes it to the log.
    virtual void TrackEvent(const QString& name, const QVariantMap& parameters);

signals:
    void reachabilityChanged(bool reachable);
    void darkModeChanged(bool darkMode);
    /// The size or the safe area changed.
    void screenChanged();
    void permissionChanged();
    /// A camera was plugged in or out.
    void camerasChanged();
    void barcodeScanned(const QString& text);

private:
    PreferenceStore m_preferences;
    bool m_reachable = true;
    bool m_darkMode = false;
    QSize m_screenSize{390, 844};
    QMargins m_safeAreaMargins;
};
