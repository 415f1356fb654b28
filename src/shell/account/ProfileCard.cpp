/*
 * Fills the profile card with name, e-mail address and picture, and stores a newly picked picture.
 * A built-in icon is looked up by name first; failing that, the device's copy shows until the
 * backend's file arrives.
 */
#include "shell/account/ProfileCard.h"

#include "backend/account/FitnessUser.h"
#include "backend/services/FitnessLibrary.h"
#include "backend/services/IconManager.h"
#include "base/Files.h"
#include "model/user/LocalUser.h"

#include <QBuffer>

namespace {

constexpr int PhotoQuality = 95;
/// A larger picture from the backend is scaled down before it is held in memory.
constexpr int LargestPhotoSide = 400;

Sprite PhotoFrom(const QByteArray& bytes)
{
    QImage photo = QImage::fromData(bytes);
    // A picture of 1600 by 800 becomes 400 by 200. Unreadable bytes give a null image, which skips
    // the scaling and ends as an empty sprite.
    if (std::max(photo.width(), photo.height()) > LargestPhotoSide)
        photo = photo.scaled(LargestPhotoSide, LargestPhotoSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return photo.isNull() ? Sprite() : Sprite::FromImage(photo);
}

bool FindBuiltInIcon(const QString& name, Sprite& icon)
{
    return !name.isEmpty() && IconManager::Instance->GetSpriteByName(name, icon);
}

} // namespace

void ProfileCard::SetupUserProfile()
{
    UserProfileEmailText = FitnessUser::Instance->Email();
    if (const qsizetype at = UserProfileEmailText.indexOf(u'@'); at > 0) {
        const QString name = LocalUser::Instance->FullName();
        UserProfileNameText = name.isEmpty() ? UserProfileEmailText.left(at) : name;
    }

    // Without this, a late download of the earlier picture could still set off the handler.
    if (const CloudFilePtr earlier = std::exchange(m_iconFile, nullptr))
        earlier->disconnect(this);
    if (!FindBuiltInIcon(LocalUser::Instance->UserProfileIconName(), UserProfileIcon))
        ShowOwnPicture();
    emit changed();
}

void ProfileCard::ShowOwnPicture()
{
    // The device's copy shows until the download is there, and without a network.
    UserProfileIcon = PhotoFrom(Files::Read(FitnessLibrary::ProfilePicturePath()).value_or(QByteArray()));
    m_iconFile = LocalUser::Instance->UserProfileIconFile();
    if (!m_iconFile || m_iconFile->Status() == CloudFileReference::FileStatus::Empty)
        return;
    // Connected before the request, so that a file that is ready at once is not missed.
    connect(m_iconFile.get(), &CloudFileReference::fileReady, this, &ProfileCard::IconFile_OnFileReady,
            Qt::SingleShotConnection);
    m_iconFile->FileType = CloudFileReference::SupportedType::ByteArray;
    m_iconFile->Request();
}

void ProfileCard::IconFile_OnFileReady()
{
    // Bytes that are no picture leave the device's copy on show.
    if (const Sprite photo = PhotoFrom(m_iconFile->Bytes())) {
        UserProfileIcon = photo;
        emit changed();
    }
}

void ProfileCard::SetPicture(Sprite picked)
{
    LocalUser& user = *LocalUser::Instance;
    QBuffer jpeg;
    if (Sprite icon; FindBuiltInIcon(picked.Name(), icon)) {
        user.SetUserProfileIconName(picked.Name());
    } else if (picked.Texture().save(&jpeg, "JPEG", PhotoQuality)) {
        // A name left here would win over the photo in SetupUserProfile.
        user.SetUserProfileIconName({});
        const auto file = std::make_shared<CloudFileReference>("icon.jpg", jpeg.data());
        file->FileType = CloudFileReference::SupportedType::ByteArray;
        user.SetUserProfileIconFile(file);
        // Written before SetupUserProfile, which reads this copy back.
        Files::WriteAtomically(FitnessLibrary::ProfilePicturePath(), jpeg.data());
    }
    SetupUserProfile();
    user.UpdateStatus();
}
