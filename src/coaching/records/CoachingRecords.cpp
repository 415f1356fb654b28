/*
 * Gives new records their starting values and works out what a message's picture and time are. The
 * constructors set the access flags and then write the defaults through the setters, so a fresh
 * record holds them itself. A picture message goes through the text constructor and then has its
 * empty attachment replaced.
 */
#include "coaching/records/CoachingRecords.h"

#include "base/Deployment.h"
#include "ui/stack/UIManager.h"

#include <QBuffer>

UserCoachingProfile::UserCoachingProfile()
{
    PublicRead = PublicWrite = false;
    SetAssignedCoachID({});
    SetNotes({});
    SetNonScaleLongTermGoal({});
    SetNonScaleShortTermGoal({});
    SetFixBrokenTexts(true);
    SetKnownDiabetic(false);
    SetShowAlert(false);
    SetCoachingSignUpAnswers({});
    SetCoachPhoneNumber(Deployment::Current().CoachingTextNumber);
    SetCountryID("US");
    SetUserProvidedPhoneNumber({});
    SetVerifyingPhone(false);
}

QString UserCoachingProfile::CoachPhoneNumber() const
{
    // The second argument answers for a record that holds no number.
    return Get<QString>("CoachPhoneNumber", Deployment::Current().CoachingTextNumber);
}

CoachingMessage::CoachingMessage()
{
    PublicRead = PublicWrite = false;
    SetMessageBody({});
    SetAppID({});
    SetVersion({});
    SetSentByAgentID({});
    SetAssignedToAgent({});
    SetStatus(MessageStatus::New);
    // An empty reference rather than none: HasPicture and DownloadedImage use it without a null
    // check.
    SetAttachedImage(std::make_shared<CloudFileReference>());
}

CoachingMessage::CoachingMessage(const QString& text, MessageStatus status)
{
    PublicRead = PublicWrite = false;
    SetMessageBody(text);
    SetAppID(UIManager::AppID);
    SetVersion(UIManager::Version);
    SetAssignedToAgent({});
    SetStatus(status);
    SetAttachedImage(std::make_shared<CloudFileReference>());
}

CoachingMessage::CoachingMessage(const QImage& picture, MessageStatus status)
    : CoachingMessage(QString(), status)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // Encoded before the file object is made, which is given the finished bytes.
    picture.save(&buffer, "JPEG", 95);
    auto file = std::make_shared<CloudFileReference>("message.jpg", jpeg);
    file->FileType = CloudFileReference::SupportedType::ByteArray;
    SetAttachedImage(file);
}

QImage CoachingMessage::DownloadedImage() const
{
    const CloudFilePtr file = AttachedImage();
    // The states before a finished sync give a null image, so callers must test for it.
    if (file->Status() != CloudFileReference::FileStatus::Syncronized)
        return {};
    return file->AsTexture();
}

bool CoachingMessage::HasPicture() const
{
    const CloudFilePtr file = AttachedImage();
    if (file->Status() == CloudFileReference::FileStatus::Empty)
        return false;
    return !file->URL().isEmpty() || !std::holds_alternative<std::monostate>(file->LocalObject);
}

DateTime CoachingMessage::SentTime() const
{
    return CreatedAt == DateTime::MinValue() ? LastSavedUTC() : CreatedAt;
}

void CoachingMessage::NotifyRegistrationComplete(SyncOutcome outcome)
{
    SaveableSyncObject::NotifyRegistrationComplete(outcome);
    const CloudFilePtr file = AttachedImage();
    // A picture that so far lies on the server alone is requested as soon as the record is
    // registered; the outcome passed in is not looked at.
    if (HasPicture() && file->Status() == CloudFileReference::FileStatus::ServerOnly)
        file->Request();
}

CoachingFeedback::CoachingFeedback()
{
    PublicRead = PublicWrite = false;
    SetMessage({});
    SetStatus("Complete");
}

CoachingFeedback::CoachingFeedback(const QString& message)
    : CoachingFeedback()
{
    SetMessage(message);
}

CoachProfile::CoachProfile()
{
    // PublicRead keeps its base value here, where the other records turn it off.
    PublicWrite = false;
    SetName({});
    SetCoachTitle(Title::Asst_Coach);
    SetAboutMe({});
    SetIntroduction({});
}
