#pragma once

#include "backend/records/RecordsFwd.h"
#include "backend/services/Sprite.h"

#include <QObject>
#include <QtQml/qqml.h>

/// The user's picture, name and address as the profile screen shows them.
class ProfileCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString name MEMBER UserProfileNameText NOTIFY changed)
    Q_PROPERTY(QString email MEMBER UserProfileEmailText NOTIFY changed)
    Q_PROPERTY(QUrl icon READ IconUrl NOTIFY changed)
public:
    using QObject::QObject;

    QString UserProfileNameText;
    QString UserProfileEmailText;
    /// Null while the user has no picture.
    Sprite UserProfileIcon;

    QUrl IconUrl() const { return UserProfileIcon.Url(); }
    void SetupUserProfile();
    /// Stores a built-in icon by its name and a photo as a file, and shows it.
    void SetPicture(Sprite picked);

signals:
    void changed();

private:
    void ShowOwnPicture();
    void IconFile_OnFileReady();

    CloudFilePtr m_iconFile;
};
