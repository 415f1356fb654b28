#pragma once

#include <QImage>
#include <QUrl>

/// A picture that can be shown: a built-in one, or one held in memory or in a file. Cheap to copy.
class Sprite {
public:
    Sprite() = default;
    static Sprite BuiltIn(const QString& name);
    /// A picture file, which is decoded only when asked for.
    static Sprite FromFile(const QString& path);
    /// A picture that has no file; its URL carries it whole, so keep it small.
    static Sprite FromImage(const QImage& image);

    bool IsNull() const { return m_url.isEmpty(); }
    explicit operator bool() const { return !IsNull(); }
    /// The name of a built-in picture, else empty.
    const QString& Name() const { return m_name; }
    /// The source for a QML `Image`.
    const QUrl& Url() const { return m_url; }
    /// Decodes or draws the picture; null when it cannot be read.
    QImage Texture() const;

    bool operator==(const Sprite& other) const { return m_url == other.m_url; }

private:
    QString m_name;
    QUrl m_url;
    QImage m_image;
};
