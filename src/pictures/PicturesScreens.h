#pragma once

#include <QColor>
#include <QImage>

class ScreenRegistry;

/// A picture for the developer screens: a portrait in two colours with a circle, so that turns and fits can be seen.
QImage SamplePicture(QSize size = {600, 800}, const QColor& top = QColor(0xFE, 0x94, 0x41));

/// Adds the selfie window, the before/after composer and the picture popup.
void RegisterPicturesScreens(ScreenRegistry& registry);
