#pragma once

#include "backend/services/Sprite.h"

#include <QObject>

/// Fetches a picture that another user named: a built-in icon by its name, or a picture file from an http or https
/// address, in bounded time and size.
class FriendPicture : public QObject {
    Q_OBJECT
public:
    static constexpr double TimeLimitSeconds = 20;
    static constexpr qsizetype MostBytes = 4 * 1024 * 1024;
    /// Larger pictures are scaled down to this many pixels on their longer side.
    static constexpr int LargestSide = 256;

    using QObject::QObject;

    /// Reports `ready` with the picture, or `failed`; neither for an empty text.
    void Load(const QString& iconOrAddress);

    /// The picture that the bytes hold, within the bounds; null when they hold none.
    static QImage Decode(const QByteArray& bytes);

signals:
    void ready(Sprite picture);
    void failed();
};
