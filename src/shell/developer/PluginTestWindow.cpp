/*
 * Tries device services and dialogs one button at a time. Most tests pass a callback and show the
 * answer when it arrives: pictures go through Show, dialog answers through SetResult. Each picture
 * slot keeps the raw image beside the sprite whose URL the view displays, and the save test reads
 * the raw image of the taken photo.
 */
#include "shell/developer/PluginTestWindow.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "common/native/OrbiskNative.h"
#include "device/NativeCamera.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/stack/UIManager.h"

void PluginTestWindow::RatingTest()
{
    Manager()->PushRatingsPopup();
}

void PluginTestWindow::NotificationTest()
{
    OrbiskNative::Notifications::SendLocal(1, "Test Title", "Test Message", "TEST_ID");
}

void PluginTestWindow::TakePicTest()
{
    OrbiskNative::Camera::TakePicture({this, [this](const QImage& image) { Show(m_taken, image); }});
}

void PluginTestWindow::LoadPicTest()
{
    OrbiskNative::Camera::LoadFromGallery({this, [this](const QImage& image) { Show(m_loaded, image); }});
}

void PluginTestWindow::SavePicTest()
{
    if (m_taken.image.isNull())
        return;
    // Only a successful save is logged; a refused one leaves no trace here.
    OrbiskNative::Camera::SaveToGallery(m_taken.image, {this, [](bool saved) {
                                                            if (saved)
                                                                Log::Debug(Log::Ui, "Image saved to gallery!");
                                                        }});
}

void PluginTestWindow::Show(Shown& slot, const QImage& image)
{
    // A cancelled choice leaves the picture that was there.
    if (image.isNull())
        return;
    // Image and sprite are replaced together, so what SavePicTest writes is the picture on
    // display. The slot is a reference to m_taken or m_loaded, and one signal covers both.
    slot = {image, Sprite::FromImage(image)};
    emit changed();
}

void PluginTestWindow::ShowPopup()
{
    Manager()->ShowThreeChoiceDialog("Pick your poison!",
                                     {this,
                                      [this](int button) {
                                          // Cancelling leaves the previous result standing; a
                                          // button value of 2 gives "Button 2 selected".
                                          if (button != Popup::Cancelled)
                                              SetResult(QString("Button %1 selected").arg(button));
                                      }},
                                     "Button 1", "Button 2", "Button 3", "My Title", true);
}

void PluginTestWindow::ShowListPopup()
{
    // Copied into the callback, because this local list is gone by the time the user chooses. Rows
    // 0 to 2 are accepted, so row 1 gives "You picked: Second item", while -1 or 3 changes
    // nothing.
    const QStringList rows{"First item", "Second item", "Third item"};
    Manager()->PushListSelectionPopup("Make your choice...", rows, 1, {this, [this, rows](int row) {
                                                                           if (row >= 0 && row < rows.size())
                                                                               SetResult("You picked: " + rows[row]);
                                                                       }});
}

void PluginTestWindow::ShowStringPopup()
{
    // Whatever text arrives becomes the result, an empty one included.
    Manager()->PushStringPopup("Type your choice...", "Enter a string",
                               {this, [this](const QString& text) { SetResult(text); }});
}

void PluginTestWindow::ShowNumberPopup()
{
    Manager()->PushNumericPopup(
        "Pick a number, any number!",
        Callback<void(float)>{this, [this](float number) { SetResult("You picked: " + GeneralText(number)); }});
}

void PluginTestWindow::SetResult(const QString& result)
{
    Set(PopupResult, result);
}
