#pragma once

#include "engine/Callback.h"

#include <QImage>

namespace OrbiskNative {

/// Gets a picture of at most 2056 pixels a side, or a null one when the person cancelled or the file was unreadable.
using ImageDataReceived = Callback<void(QImage)>;

/// The camera and the gallery. A permission that was never asked for is asked first; refusing it gives no callback.
class Camera {
public:
    Camera() = delete;

    static void TakePicture(ImageDataReceived callback);
    static void LoadFromGallery(ImageDataReceived callback);
};

} // namespace OrbiskNative
