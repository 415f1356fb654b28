/*
 * Shows the icons of one group and hands the chosen one to the opener. Taps on icons and photos
 * from camera or gallery all end in SetSprite, which reports and closes the picker.
 */
#include "ui/dialogs/choosers/IconPickerWindow.h"

#include "backend/services/IconManager.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "device/NativeCamera.h"
#include "ui/dialogs/Popup.h"
#include "ui/stack/UIManager.h"
#include "ui/widgets/TextureScale.h"

void IconPickerWindow::Start()
{
    if (IconManager::Instance)
        m_icons = IconManager::Instance->GetSpritesByGroup(IconGroupName);
    // Filtered once here, so the indexes that the view passes to Tapped match this list.
    m_icons.removeIf([this](const Sprite& icon) { return SkippableIcons.contains(icon.Name()); });
    emit changed();
}

void IconPickerWindow::Tapped(int index)
{
    if (index >= 0 && index < m_icons.size())
        SetSprite(m_icons[index]);
}

void IconPickerWindow::SetSprite(const Sprite& sprite)
{
    // A photo may arrive after the picker was closed.
    if (!IsOnStack())
        return;
    // The member is emptied before the call, so the callback cannot be run a second time from
    // here.
    std::exchange(ImagePickedCallback, nullptr)(sprite);
    Manager()->Remove(this);
}

void IconPickerWindow::TakePicture()
{
    Manager()->ShowThreeChoiceDialog("What would you like to do?", {this, &IconPickerWindow::PictureResults}, "Cancel",
                                     "Existing Picture", "Take Picture", "New Icon", false);
}

void IconPickerWindow::PictureResults(int choice)
{
    // Popup::Yes is the second button, "Existing Picture". "Cancel" matches neither case and
    // leaves the picker open.
    if (choice == Popup::Yes)
        OrbiskNative::Camera::LoadFromGallery({this, &IconPickerWindow::PicTaken});
    else if (choice == Popup::Third)
        TakePic();
}

void IconPickerWindow::TakePic()
{
    OrbiskNative::Camera::TakePicture({this, &IconPickerWindow::PicTaken});
}

void IconPickerWindow::PicTaken(QImage texture)
{
    constexpr int IconWidth = 64;
    if (texture.isNull())
        return;
    // Keeps the proportions: 4000 x 3000 becomes 64 x 48. A very wide image could round to a
    // height of 0, hence the minimum of 1 below.
    const int height = RoundToInt(float(texture.height()) / float(texture.width()) * IconWidth);
    TextureScale::Bilinear(texture, IconWidth, std::max(1, height));
    Log::Debug(Log::Ui, QString("ICON PICKER: new image size is %1 x %2").arg(texture.width()).arg(texture.height()));
    SetSprite(Sprite::FromImage(texture));
}
