/*
 * Keeps the user's coaching profile and message thread, and lets a message whose send failed go
 * out again under the same id. MessageToSend builds the message and AddWhileSending holds it and
 * watches its upload. SendFailed writes, and SendSucceeded clears, one stored entry that the next
 * MessageToSend reads. CreateCoachingRecords must run after LocalUser exists, or the user's record
 * gets no link to the profile.
 */
#include "coaching/records/CoachingManagers.h"

#include "backend/records/Server.h"
#include "backend/services/SaveSystem.h"
#include "base/Log.h"
#include "model/user/LocalUser.h"

#include <QCryptographicHash>

namespace {

/// The id and content of the last message whose send failed.
constexpr char UnconfirmedKey[] = "UnconfirmedCoachingMessage";

// Hex digits hold no space, so the digest can be stored after the id and split off again at the
// space. The attached image must not be null; the message constructors set one.
QString ContentDigest(const CoachingMessage& message)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(message.MessageBody().toUtf8());
    hash.addData(message.AttachedImage()->Bytes());
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

void UserCoachingProfileManager::Awake()
{
    if (!ClaimInstance(Instance, this))
        return;
    SaveableManager::Awake();
}

void UserCoachingProfileManager::AddObject(Ptr profile)
{
    Log::Error(Log::Model, "ADDED A NEW USER COACHING PROFILE");
    SaveableManager::AddObject(profile);
    UserProfile = profile;
    emit profileChanged();
}

void UserCoachingProfileManager::ServerObjectsLoaded()
{
    SaveableManager::ServerObjectsLoaded();
    if (UserProfile)
        emit profileChanged();
}

void UserCoachingProfileManager::ClearAllLocalData()
{
    SaveableManager::ClearAllLocalData();
    UserProfile.reset();
    emit profileChanged();
}

void CoachingMessageManager::Awake()
{
    if (!ClaimInstance(Instance, this))
        return;
    SaveableManager::Awake();
}

CoachingMessagePtr CoachingMessageManager::MessageToSend(const QString& text, const QImage& picture) const
{
    auto message = picture.isNull() ? std::make_shared<CoachingMessage>(text, MessageStatus::New)
                                    : std::make_shared<CoachingMessage>(picture, MessageStatus::New);
    // The entry is "id digest". An empty one splits into a single part and matches nothing. After
    // "Hello" failed, "Hello" takes the old id, while "Hello!" has another digest and keeps its
    // own.
    const QStringList unconfirmed = SaveSystem::GetString(UnconfirmedKey).split(u' ');
    if (unconfirmed.size() == 2 && unconfirmed[1] == ContentDigest(*message))
        message->SetUniqueID(unconfirmed[0]);
    return message;
}

void CoachingMessageManager::SendFailed(const CoachingMessagePtr& message)
{
    // Not sent by itself with a later load: the person was told that it failed.
    RemoveObjectLocally(message);
    SaveSystem::SetString(UnconfirmedKey, message->UniqueID() + u' ' + ContentDigest(*message));
}

void CoachingMessageManager::AddWhileSending(const CoachingMessagePtr& message, bool keepID)
{
    if (Server::Instance) {
        // The listener needs its own connection to end itself, but connect returns it only after
        // the lambda is made; the shared pointer bridges that.
        const auto listening = std::make_shared<QMetaObject::Connection>();
        *listening = connect(Server::Instance, &Server::syncEnded, this,
                             [this, message, keepID, listening](const SyncObject* record) {
                                 if (record != message.get())
                                     return;
                                 QObject::disconnect(*listening);
                                 // The sender gave up waiting, and forgot it, first.
                                 if (message->Registered() || GetObject(message->UniqueID()) != message)
                                     return;
                                 if (keepID)
                                     SendFailed(message);
                                 else
                                     RemoveObjectLocally(message);
                             });
    }
    // Added after the listener is connected, so that an upload ending at once is not missed.
    AddObject(message);
}

// The space after the id keeps an id that merely begins another from matching; an entry for a
// different message stays.
void CoachingMessageManager::SendSucceeded(const CoachingMessage& message) const
{
    // The same words sent once more are a new message.
    if (SaveSystem::GetString(UnconfirmedKey).startsWith(message.UniqueID() + u' '))
        SaveSystem::SetString(UnconfirmedKey, {});
}

void CreateCoachingRecords(QObject* scene)
{
    auto* profiles = Component::Create<UserCoachingProfileManager>(scene);
    Component::Create<CoachingMessageManager>(scene);
    if (LocalUser::Instance)
        LocalUser::Instance->HasCoachingProfile = {profiles, [profiles] { return profiles->UserProfile != nullptr; }};
}
