#pragma once

#include "backend/services/Sprite.h"
#include "ui/stack/UIState.h"

/// Offers a group of the built-in icons, or makes a new one from a photo. It calls back once, and then closes.
class IconPickerWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int iconCount READ IconCount NOTIFY changed)
public:
    using ImagePickedFunction = Callback<void(Sprite)>;

    // Set by the caller right after the push.
    QString IconGroupName = "Foods";
    /// The names of icons that are not offered.
    QStringList SkippableIcons;
    ImagePickedFunction ImagePickedCallback;

    int IconCount() const { return int(m_icons.size()); }
    Q_INVOKABLE QUrl IconUrl(int index) const { return m_icons.value(index).Url(); }
    Q_INVOKABLE QString IconName(int index) const { return m_icons.value(index).Name(); }

    Q_INVOKABLE void Tapped(int index);
    void SetSprite(const Sprite& sprite);

    /// Asks whether the photo is to come from the gallery or the camera.
    Q_INVOKABLE void TakePicture();
    void PictureResults(int choice);
    /// Opens the camera without asking.
    void TakePic();
    void PicTaken(QImage texture);

protected:
    void Start() override;

private:
    QList<Sprite> m_icons;
};
