#pragma once

#include "backend/records/SaveableSyncObject.h"
#include "engine/Callback.h"
#include "support/SupportMessage.h"

#include <QImage>

/// The user's side of the coaching service: the number they gave, its verification, and the coach staff assigned.
/// Private to its user; staff write the coach and the notes.
class UserCoachingProfile : public SaveableSyncObject {
public:
    RECORD_CLASS("UserCoachingProfile")
    UserCoachingProfile();

    /// Empty until staff assign a coach.
    RECORD_PROPERTY(QString, AssignedCoachID, {})
    RECORD_PROPERTY(QString, Notes, {})
    RECORD_PROPERTY(QString, NonScaleLongTermGoal, {})
    RECORD_PROPERTY(QString, NonScaleShortTermGoal, {})
    RECORD_PROPERTY(bool, FixBrokenTexts, true)
    RECORD_PROPERTY(bool, KnownDiabetic, false)
    RECORD_PROPERTY(bool, ShowAlert, false)
    RECORD_PROPERTY(QString, CoachingSignUpAnswers, {})
    /// The number the user texts to reach the coach; the service's own until a coach is assigned.
    QString CoachPhoneNumber() const;
    void SetCoachPhoneNumber(const QString& number) { Set("CoachPhoneNumber", number); }
    /// "US" or "CA".
    RECORD_PROPERTY(QString, CountryID, "US")
    /// "+1" and the digits typed.
    RECORD_PROPERTY(QString, UserProvidedPhoneNumber, {})
    /// True while the server waits for the reply to its text; an upload with false asks for another text.
    RECORD_PROPERTY(bool, VerifyingPhone, false)
    RECORD_PROPERTY(bool, SignUpSurveyAnswered, false)
};

/// One message of the thread between the user and the coach, either way; staff write the coach's. It also serves the
/// thread view as its display record, through the members below that are never stored.
class CoachingMessage : public SaveableSyncObject {
public:
    RECORD_CLASS("CoachingMessage")
    CoachingMessage();
    CoachingMessage(const QString& text, MessageStatus status);
    /// Sent as a plain JPEG file, "message.jpg".
    CoachingMessage(const QImage& picture, MessageStatus status);

    RECORD_PROPERTY(QString, MessageBody, {})
    RECORD_PROPERTY(QString, AppID, {})
    RECORD_PROPERTY(QString, Version, {})
    /// Empty for the user's own messages.
    RECORD_PROPERTY(QString, SentByAgentID, {})
    RECORD_PROPERTY(QString, AssignedToAgent, {})
    RECORD_PROPERTY(MessageStatus, Status, MessageStatus::New)
    RECORD_PROPERTY(CloudFilePtr, AttachedImage, {})

    /// The attached picture once it has arrived; null before, and for a picture sent from this run.
    QImage DownloadedImage() const;
    /// The message carries a picture, here or on the server. A reference without address and content is none, as a
    /// text message's empty one reads back from its file.
    bool HasPicture() const;
    bool FromCoach() const { return !SentByAgentID().isEmpty(); }
    /// When the server took the message, or while that is unknown the time it was written.
    DateTime SentTime() const;

    void NotifyRegistrationComplete(SyncOutcome outcome) override;

    // What the thread view draws; never stored.
    int MessageNum = 0;
    QString SenderName;
    DateTime SentDate;
    bool UsingDefaultImg = false;
    QImage SentImage;
    std::function<void(const std::shared_ptr<CoachingMessage>&)> ImageRefreshedCallback;
};
using CoachingMessagePtr = std::shared_ptr<CoachingMessage>;

/// Feedback about the coaching, which only staff read.
class CoachingFeedback : public SaveableSyncObject {
public:
    RECORD_CLASS("CoachingFeedback")
    CoachingFeedback();
    explicit CoachingFeedback(const QString& message);

    RECORD_PROPERTY(QString, Message, {})
    RECORD_PROPERTY(QString, Status, "Complete")
};

/// A coach's rank; stored by name.
struct CoachTitles {
    Q_GADGET
public:
    enum class Title { Asst_Coach = 0, Coach = 1, Head_Coach = 2 };
    Q_ENUM(Title)
};

/// A coach's public profile, written by staff. The app learns the coach's name through "GetCoachName" instead.
class CoachProfile : public SaveableSyncObject {
public:
    using Title = CoachTitles::Title;

    RECORD_CLASS("CoachProfile")
    CoachProfile();

    RECORD_PROPERTY(QString, Name, {})
    RECORD_PROPERTY(Title, CoachTitle, Title::Asst_Coach)
    RECORD_PROPERTY(QString, AboutMe, {})
    RECORD_PROPERTY(QString, Introduction, {})
};
