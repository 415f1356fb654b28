#pragma once

#include "base/DateTime.h"
#include "engine/Component.h"

/// Keeps the planned notifications in the user's settings, so that every device of the account schedules them.
///
/// A caller removes its tag's records, adds the new ones and ends with `CheckAndSendSavedNotifications`.
class NotificationManager : public Component {
public:
    struct Saved {
        QString tag;
        QString title;
        QString message;
        DateTime sendDate; ///< Local time.
    };

    static inline QPointer<NotificationManager> Instance;

    void AddSavedNotification(const QString& tag, const QString& title, const QString& message, DateTime sendDate);
    void RemoveNotificationsWithTag(const QString& tag) { ReplaceNotificationsWithTag(tag, {}); }
    /// Removes and adds with a single write.
    void ReplaceNotificationsWithTag(const QString& tag, const QList<Saved>& notifications);
    /// Makes the device's scheduled notifications equal to the saved ones, and drops those that are past or damaged.
    void CheckAndSendSavedNotifications();
    /// Schedules the saved list with these in the place of the tag's records, on this device alone.
    void SendWithoutSaving(const QString& tag, const QList<Saved>& notifications);

protected:
    void Awake() override;
};
