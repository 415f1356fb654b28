#pragma once

#include "device/Device.h"

#include <QImage>
#include <QTemporaryDir>

#include <map>
#include <optional>

/// A device for tests: it answers as its public members say and keeps what it was asked to do.
class ScriptedDevice : public Device {
public:
    // What it answers.
    std::map<Permission, PermissionState> permissions;           ///< A missing one is still to be asked for.
    PermissionState answerToRequests = PermissionState::Granted; ///< `ShouldAsk` leaves the question open.
    QString nextPicture; ///< The path that the camera and the gallery hand over; empty for a cancel.
    bool gestureNavigation = false;
    bool camera = true;
    bool failing = false;     ///< Every action that can fail does.
    bool galleryFull = false; ///< Saves to the gallery fail, as on a full disk.
    bool opensMail = true;    ///< A mail program takes the mail files.
    QString documentsFolder;  ///< Where mail files go; empty for "Documents" in the data folder.

    // What it was asked.
    QList<Notification> notifications;
    QList<QUrl> openedUrls;
    QList<Mail> mails;
    QStringList mailFiles;
    std::map<QString, QByteArray> gallery; ///< By "album/name".
    QStringList sharedFiles;
    QString clipboard;
    int reviewRequests = 0;
    /// The analytics events, in order, each with its figures.
    QList<std::pair<QString, QVariantMap>> events;
    int timesLeft = 0;
    bool scanning = false; ///< A barcode scan is under way.

    QString Model() const override { return "Scripted device"; }
    QString OperatingSystem() const override { return "Scripted system"; }
    bool UsesGestureNavigation() const override { return gestureNavigation; }

    PermissionState CheckPermission(Permission permission) const override;
    void RequestPermission(Permission permission) override;
    void SetPermission(Permission permission, PermissionState state);

    bool ScheduleNotification(const Notification& notification) override;
    void CancelNotification(const QString& id) override;
    void CancelAllNotifications() override { notifications.clear(); }

    bool HasCamera() const override { return camera; }
    void StartBarcodeScan() override { scanning = camera; }
    void StopBarcodeScan() override { scanning = false; }
    /// Holds a code before the camera: a scan under way reports it and ends.
    void ShowBarcode(const QString& text);
    /// Holds a picture before the camera, which reads what code it shows.
    void ShowPicture(const QString& path);

    /// Makes the picture the one that the camera and the gallery hand over next, from a file of the device's own; false
    /// when that could not be written.
    bool HandOver(const QImage& picture);
    void TakePicture(PictureCallback callback) override { PickPicture(callback); }
    void PickPicture(PictureCallback callback) override;
    bool SaveToGallery(const QString& album, const QString& fileName, const QByteArray& bytes) override;
    bool ShareFile(const QString& path) override { return Keep(sharedFiles, path); }

    bool OpenUrl(const QUrl& url) override { return Keep(openedUrls, url); }
    /// Writes the file as the desktop does.
    ComposedMail ComposeMail(const Mail& mail) override;
    void SetClipboardText(const QString& text) override { clipboard = text; }
    QString RequestReview() override;
    void LeaveApp() override { ++timesLeft; }
    void TrackEvent(const QString& name, const QVariantMap& parameters) override { events.append({name, parameters}); }

private:
    /// Made at the first picture, so that a device that is killed leaves no folder behind.
    std::optional<QTemporaryDir> m_pictures;

    template <class T>
    bool Keep(QList<T>& list, const T& item)
    {
        if (!failing)
            list.append(item);
        return !failing;
    }
};

/// A photo whose top quarter is red and the rest blue, so that a turn can be told apart.
QImage TwoColourPhoto(QSize size);
