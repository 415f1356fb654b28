#pragma once

#include "engine/Callback.h"

#include <QImage>

namespace OrbiskNative {

/// Gets a picture of at most 2056 pixels a side, or a null one when the person cancelled or the file was unreadable.
using ImageDataReceived = Callback<void(QImage)>;
using ImageDataSaved = Callback<void(bool success)>;

/// The camera and the gallery. A permission that was never asked for is asked first; refusing it gives no callback.
class Camera {
public:
    Camera() = delete;

    static void TakePicture(ImageDataReceived callback);
    static void LoadFromGallery(ImageDataReceived callback);
    /// Adds a new PNG file to the album named after the edition.
    static void SaveToGallery(const QImage& picture, ImageDataSaved callback);
    /// Offers the picture, as a PNG file, to the system's sharing; false when nothing took it.
    static bool ShareImage(const QImage& picture);
    /// The gallery cannot be written, and the person will not be asked again.
    static bool GalleryWriteRefused();

    static void RequestCameraPermission();
    static bool HasCameraPermission();
    static bool HasGalleryReadPermission();
    static bool HasGalleryWritePermission();
};

} // namespace OrbiskNative
