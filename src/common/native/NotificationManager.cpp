/*
 * Keeps planned notifications as text in the user's settings and mirrors them onto the device.
 * Adding and replacing change only the saved text; the device follows when
 * CheckAndSendSavedNotifications schedules the list and writes back what is left.
 * SendWithoutSaving builds its list the same way but leaves the settings alone. All of these calls
 * need LocalUser to exist.
 */
#include "common/native/NotificationManager.h"

#include "base/Log.h"
#include "common/native/OrbiskNative.h"
#include "engine/SceneManager.h"
#include "model/user/LocalUser.h"

namespace {

// Records are joined by "|"; each is "tag^send time^title^message".
const QString SendTimePattern = "MM/dd/yyyy hh:mm tt";

QStringList SavedRecords()
{
    return LocalUser::Instance->SavedNotifications().split(u'|', Qt::SkipEmptyParts);
}

void StoreRecords(const QStringList& records)
{
    // Unchanged text is not written, so a repeated pass leaves the settings untouched.
    if (const QString text = records.join(u'|'); text != LocalUser::Instance->SavedNotifications())
        LocalUser::Instance->SetSavedNotifications(text);
}

void AppendRecord(QStringList& records, const NotificationManager::Saved& saved)
{
    // No field may hold "^" or "|": a title with "^" makes five fields, and ScheduleRecords then
    // drops the record.
    const QString record =
        QStringList{saved.tag, saved.sendDate.ToString(SendTimePattern), saved.title, saved.message}.join(u'^');
    if (!records.contains(record))
        records.append(record);
}

/// Earlier versions wrote the time with the separators of their region, and some with the day first.
std::optional<DateTime> ReadSendTime(const QString& text)
{
    if (const auto time = DateTime::ParseExact(text, SendTimePattern))
        return time;
    if (const auto time = DateTime::Parse(text))
        return time;
    // Swaps the first two parts: "25/12/2023 08:00 PM" becomes "12/25/2023 08:00 PM". This comes
    // last, so a text that one of the readings above accepts is not turned round.
    const QString swapped = text.mid(3, 3) + text.left(3) + text.mid(6);
    const auto time = DateTime::Parse(swapped);
    if (!time)
        Log::Warning(Log::App, "PARSING FAILED!!! '" + swapped + u'\'');
    return time;
}

QStringList RecordsWithTagReplaced(const QString& tag, const QList<NotificationManager::Saved>& notifications)
{
    QStringList records = SavedRecords();
    // Compares the whole first field, so a tag that merely begins like this one keeps its records.
    records.removeIf([&](const QString& record) { return record.section(u'^', 0, 0) == tag; });
    for (const NotificationManager::Saved& saved : notifications)
        AppendRecord(records, saved);
    return records;
}

/// Puts these in the place of the device's notifications, and returns the ones that are sound and still ahead.
QStringList ScheduleRecords(const QStringList& records)
{
    // Clears the device first, since the records still ahead are sent again below and would
    // otherwise be scheduled twice.
    OrbiskNative::Notifications::CancelAllLocal();
    const DateTime now = DateTime::Now();
    QStringList kept;
    for (const QString& record : records) {
        const QStringList fields = record.split(u'^');
        const std::optional<DateTime> time = fields.size() == 4 ? ReadSendTime(fields[1]) : std::nullopt;
        if (!time || *time < now)
            continue;
        OrbiskNative::Notifications::SendLocal(*time - now, fields[2], fields[3]);
        kept.append(record);
    }
    return kept;
}

} // namespace

void NotificationManager::Awake()
{
    if (!ClaimInstance(Instance, this))
        return;
    SceneManager::Instance().KeepAcrossScenes(this);
}

void NotificationManager::AddSavedNotification(const QString& tag, const QString& title, const QString& message,
                                               DateTime sendDate)
{
    QStringList records = SavedRecords();
    AppendRecord(records, {tag, title, message, sendDate});
    StoreRecords(records);
}

void NotificationManager::ReplaceNotificationsWithTag(const QString& tag, const QList<Saved>& notifications)
{
    StoreRecords(RecordsWithTagReplaced(tag, notifications));
}

void NotificationManager::CheckAndSendSavedNotifications()
{
    StoreRecords(ScheduleRecords(SavedRecords()));
}

void NotificationManager::SendWithoutSaving(const QString& tag, const QList<Saved>& notifications)
{
    ScheduleRecords(RecordsWithTagReplaced(tag, notifications));
}
