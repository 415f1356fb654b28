#include "device/NativeCamera.h"

#include "device/Device.h"
#include "engine/SceneManager.h"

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
    if (size.width() > LongestSide || size.height() > LongestSide)
        reader.setScaledSize(size.scaled(LongestSide, LongestSide, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return reader.read();
}

Routine PickWhenAllowed(QObject* scene, Device::Permission permission, OrbiskNative::ImageDataReceived callback)
{
    Device& device = Device::Instance();
    const std::function<bool()> answered = [&device, permission] {
        return device.CheckPermission(permission) != Device::PermissionState::ShouldAsk;
    };
    if (!answered()) {
        device.RequestPermission(permission);
        co_await Until(&device, &Device::permissionChanged, answered);
        if (device.CheckPermission(permission) != Device::PermissionState::Granted)
            co_return;
    }
    const Device::PictureCallback deliver(scene, [callback](QString path) { callback(ReadPickedPicture(path)); });
    if (permission == Device::Permission::Camera)
        device.TakePicture(deliver);
    else
        device.PickPicture(deliver);
}

} // namespace

void OrbiskNative::Camera::TakePicture(ImageDataReceived callback)
{
    PickWhenAllowed(SceneManager::Instance().ActiveScene(), Device::Permission::Camera, std::move(callback));
}

void OrbiskNative::Camera::LoadFromGallery(ImageDataReceived callback)
{
    PickWhenAllowed(SceneManager::Instance().ActiveScene(), Device::Permission::GalleryRead, std::move(callback));
}
