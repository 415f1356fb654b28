#pragma once

class QQmlEngine;

/// Readies the theme's text styles while the app is idle after it has shown its first screen: the first use of a
/// font's size and weight finds, loads and lays out the font, and each glyph's first drawing at each position within a
/// pixel renders it, which would otherwise fall on the first opening of each screen that shows one.
///
/// A few milliseconds a frame, from a few frames after the first scene of an edition has loaded; then it ends, and
/// costs nothing.
void PrepareTextStylesAfterStart(QQmlEngine& engine);
