#pragma once

#include "engine/Routine.h"

class QQmlEngine;

/// Lays out and draws the letters of each of the theme's text styles, at each position within a pixel at which a view
/// may draw a glyph, which leaves their drawings in the font engines' caches; a few milliseconds a frame.
Routine PrepareTextStyles(QQmlEngine& engine);

/// Readies the theme's text styles while the app is idle after it has shown its first screen: the first use of a
/// font's size and weight finds, loads and lays out the font, and each glyph's first drawing at each position within a
/// pixel renders it, which would otherwise fall on the first opening of each screen that shows one.
///
/// `PrepareTextStyles`, once the first scene of an edition has loaded and the app has then come to rest; then it ends,
/// and costs nothing.
void PrepareTextStylesAfterStart(QQmlEngine& engine);
