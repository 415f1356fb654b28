/*
 * Plays the device from the public members that a test sets, and records requests in others.
 * Permission answers and pictures come back through the frame loop, so a test has to step frames
 * before it sees them, and they use the members' values of that moment.
 */
#include "support/ScriptedDevice.h"

#include "base/AppInfo.h"
#include "device/BarcodeReader.h"
#include "device/MailFile.h"

#include <QPainter>

Device::PermissionState ScriptedDevice::CheckPermission(Permission permission) const
{
    const auto found = permissions.find(permission);
    return found == permissions.end() ? PermissionState::ShouldAsk : found->second;
}

void ScriptedDevice::RequestPermission(Permission permission)
{
    // A permission that is already granted or denied gets no new answer and no signal.
    if (CheckPermission(permission) == PermissionState::ShouldAsk)
        FrameLoop::Instance().Soon(this, [this, permission] { SetPermission(permission, answerToRequests); });
}

void ScriptedDevice::SetPermission(Permission permission, PermissionState state)
{
    permissions[permission] = state;
    emit permissionChanged();
}

bool ScriptedDevice::ScheduleNotification(const Notification& notification)
{
    // An id is kept at most once. While the device fails, the old notification still goes and the
    // new one is not kept.
    CancelNotification(notification.id);
    return Keep(notifications, notification);
}

void ScriptedDevice::CancelNotification(const QString& id)
{
    notifications.removeIf([&](const Notification& notification) { return notification.id == id; });
}

bool ScriptedDevice::HandOver(const QImage& picture)
{
    if (!m_pictures)
        m_pictures.emplace();
    // The name is the same each time, so a new picture replaces the one before.
    nextPicture = m_pictures->filePath("photo.png");
    return picture.save(nextPicture);
}

void ScriptedDevice::PickPicture(PictureCallback callback)
{
    FrameLoop::Instance().Soon(this, [this, callback] { callback(failing ? QString() : nextPicture); });
}

bool ScriptedDevice::SaveToGallery(const QString& album, const QString& fileName, const QByteArray& bytes)
{
    if (failing || galleryFull)
        return false;
    gallery[album + u'/' + fileName] = bytes;
    return true;
}

QString ScriptedDevice::RequestReview()
{
    ++reviewRequests;
    return failing ? "Unavailable" : "";
}

Device::ComposedMail ScriptedDevice::ComposeMail(const Mail& mail)
{
    if (failing)
        return {};
    const QString file =
        MailFile::Write(mail, documentsFolder.isEmpty() ? AppInfo::DataPath("Documents") : documentsFolder);
    if (!file.isEmpty()) {
        mails.append(mail);
        mailFiles.append(file);
    }
    return {file, !file.isEmpty() && opensMail};
}

void ScriptedDevice::ShowBarcode(const QString& text)
{
    // The scan ends before the signal goes out, so a receiver that starts another one from its
    // handler keeps it running.
    if (!std::exchange(scanning, false))
        return;
    emit barcodeScanned(text);
}

void ScriptedDevice::ShowPicture(const QString& path)
{
    if (const QString text = BarcodeReader::ReadFile(path); !text.isEmpty())
        ShowBarcode(text);
}

QImage TwoColourPhoto(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // Whole-number division: a height of 100 gives 25 red rows, and one below 4 gives none.
    QPainter(&picture).fillRect(0, 0, size.width(), size.height() / 4, Qt::red);
    return picture;
}
