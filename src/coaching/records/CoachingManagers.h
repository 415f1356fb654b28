#pragma once

#include "backend/records/SaveableManager.h"
#include "coaching/records/CoachingRecords.h"

/// Holds the user's coaching profile: the last one added, from the device, the server or the sign-up, is theirs.
class UserCoachingProfileManager : public SaveableManager<UserCoachingProfile> {
    Q_OBJECT
public:
    static inline QPointer<UserCoachingProfileManager> Instance;

    void LoadAllFromServer() override { LoadClassFromServer(false); }
    void AddObject(Ptr profile) override;

    void ClearAllLocalData() override;

    std::shared_ptr<UserCoachingProfile> UserProfile;

signals:
    /// The profile was added or reloaded; the grid's coaching button follows it.
    void profileChanged();

protected:
    void Awake() override;
    void ServerObjectsLoaded() override;
};

/// Holds the thread with the coach, both ways: the server gives coach messages the user as owner.
class CoachingMessageManager : public SaveableManager<CoachingMessage> {
    Q_OBJECT
public:
    static inline QPointer<CoachingMessageManager> Instance;

    void LoadAllFromServer() override { LoadClassFromServer(false); }
    /// Asks the server for messages that arrived since; the thread checks once each time it opens.
    void RefreshMessages() { RefreshFromServer(false); }
    /// Counts the messages written in this run that have not reached the server yet too.
    int GetMessageCount() const { return Count(); }

    /// A new message of this text or picture. It takes the id of the last one whose send failed, when that had the same
    /// content: only the answer may have been lost, and under the same id the server takes it as the one it has.
    CoachingMessagePtr MessageToSend(const QString& text, const QImage& picture) const;
    /// Forgets a message whose send failed, and keeps its id for another send of it, also after a restart.
    void SendFailed(const CoachingMessagePtr& message);
    /// Holds a message whose sending the person waits for, and forgets it the moment its upload fails, through
    /// `SendFailed` when `keepID`. The sender's wait wakes only on a later frame, and by then this manager's pass
    /// over the records that never reached the server could have sent it again unasked: whether the person heard of
    /// the failure would come down to timing.
    void AddWhileSending(const CoachingMessagePtr& message, bool keepID);
    void SendSucceeded(const CoachingMessage& message) const;

protected:
    void Awake() override;
};

/// Adds the coaching managers to the start scene, beside the other record managers.
void CreateCoachingRecords(QObject* scene);
