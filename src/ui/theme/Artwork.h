#pragma once

class QQmlEngine;

/// Loads the app's font and gives the engine the drawings compiled into the app:
/// `image://picture/NAME` and `image://glyph/NAME/COLOUR[/filled]`, the colour as hexadecimal [AA]RRGGBB.
void InstallArtwork(QQmlEngine& engine);
