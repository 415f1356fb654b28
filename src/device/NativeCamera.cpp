/*
 * Puts the permission question in front of the device's camera and gallery. A request goes through
 * WhenAllowed into a coroutine, which runs the action at once if permission is granted, or waits
 * for the answer if it was never asked for. Pictures come back from the device as file paths and
 * are read, scaled down if needed, before the callback gets them.
 */
#include "device/NativeCamera.h"

#include "base/AppInfo.h"
#include "base/Text.h"
#include "device/Device.h"
#include "engine/SceneManager.h"

#include <QBuffer>
#include <QImageReader>

namespace {

QImage ReadPickedPicture(const QString& path)
{
    constexpr int LongestSide = 2056;
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Scaling while decoding keeps a large photo from being held in full: 4112 x 3000 is read as
    // 2056 x 1500. A very thin picture would round to nothing, 10000 x 2 to 2056 x 0, so each side
    // is kept at 1 or more. The limit is the same for both sides, so a rotation applied afterwards
    // cannot break it.
    if (size.width() > LongestSide || size.height() > LongestSide)
        reader.setScaledSize(size.scaled(LongestSide, LongestSide, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return reader.read();
}

bool IsGranted(Device::Permission permission)
{
    return Device::Instance().CheckPermission(permission) == Device::PermissionState::Granted;
}

Routine AskThenRun([[maybe_unused]] QObject* scene, Device::Permission permission, std::function<void()> action)
{
    Device& device = Device::Instance();
    const std::function<bool()> answered = [&device, permission] {
        return device.CheckPermission(permission) != Device::PermissionState::ShouldAsk;
    };
    if (!answered()) {
        device.RequestPermission(permission);
        // The signal does not say which permission changed, so the condition is asked again for
        // this one.
        co_await Until(&device, &Device::permissionChanged, answered);
    }
    if (IsGranted(permission))
        action();
}

/// A request that is still waiting for its permission goes with the scene.
void WhenAllowed(Device::Permission permission, std::function<void()> action)
{
    AskThenRun(SceneManager::Instance().ActiveScene(), permission, std::move(action));
}

// The callback is tied to the scene that is active when the permission is settled and the device
// is about to be called.
Device::PictureCallback ReadAndDeliver(const OrbiskNative::ImageDataReceived& callback)
{
    return {SceneManager::Instance().ActiveScene(), [callback](QString path) { callback(ReadPickedPicture(path)); }};
}

} // namespace

namespace OrbiskNative {

void Camera::TakePicture(ImageDataReceived callback)
{
    WhenAllowed(Device::Permission::Camera, [callback] { Device::Instance().TakePicture(ReadAndDeliver(callback)); });
}

void Camera::LoadFromGallery(ImageDataReceived callback)
{
    WhenAllowed(Device::Permission::GalleryRead,
                [callback] { Device::Instance().PickPicture(ReadAndDeliver(callback)); });
}

void Camera::SaveToGallery(const QImage& picture, ImageDataSaved callback)
{
    // The picture is captured by value, because the action may run long after the caller has
    // returned. If encoding fails, the gallery is not touched and the callback gets false.
    WhenAllowed(Device::Permission::GalleryWrite, [picture, callback] {
        QBuffer png;
        callback(picture.save(&png, "PNG")
                 && Device::Instance().SaveToGallery(AppInfo::Current().ProductName, NewGuid() + ".png", png.data()));
    });
}

bool Camera::ShareImage(const QImage& picture)
{
    // One fixed name, so each shared picture replaces the one before it.
    const QString path = AppInfo::DataPath("Shared.png");
    return !picture.isNull() && picture.save(path, "PNG") && Device::Instance().ShareFile(path);
}

bool Camera::GalleryWriteRefused()
{
    return Device::Instance().CheckPermission(Device::Permission::GalleryWrite) == Device::PermissionState::Denied;
}

void Camera::RequestCameraPermission()
{
    Device::Instance().RequestPermission(Device::Permission::Camera);
}

bool Camera::HasCameraPermission()
{
    return IsGranted(Device::Permission::Camera);
}

bool Camera::HasGalleryReadPermission()
{
    return IsGranted(Device::Permission::GalleryRead);
}

bool Camera::HasGalleryWritePermission()
{
    return IsGranted(Device::Permission::GalleryWrite);
}

} // namespace OrbiskNative
