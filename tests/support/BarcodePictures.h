#pragma once

#include <QString>

/// Draws a code as a package or a poster shows it, and writes it as a PNG file; returns the file's path.
/// `kind` is "EAN-13", "UPC-A", "EAN-8" or "QR"; the path is empty for a text that the kind cannot hold.
QString WriteBarcodePicture(const QString& folder, const QString& kind, const QString& text);
