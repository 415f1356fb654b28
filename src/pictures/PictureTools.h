#pragma once

#include "engine/Callback.h"
#include "engine/Routine.h"

#include <QByteArray>
#include <QImage>

class QQuickItem;
class UIState;

/// What the screens of progress pictures share: the stored form of a picture, the picture of a drawn panel, the
/// editing of a caption, and the offer of a composed picture to the makers.
namespace PictureTools {

/// The picture as the backend keeps it: JPEG of quality 95, enciphered under the key. Empty when either step fails.
QByteArray Encipher(const QImage& picture, const QString& key);

/// The pixels of the panel as it is drawn, wherever it lies in the window; null without a drawn panel.
QImage Capture(QQuickItem* panel);

/// Asks for a caption of the screen in a text popup, and keeps what is typed under the key.
void EditCaption(UIState* screen, const QString& message, const QString& title, QString& caption, const QString& key);

/// Sends the picture, with the name and, for an e-mail account, its address, as a record that only the makers read.
/// The screen shows itself busy meanwhile; `sent` learns whether the backend took it.
Routine Offer(UIState* screen, QImage picture, QString name, Callback<void(bool)> sent);

} // namespace PictureTools
