/*
 * Schedules and cancels local notifications through the device, and decides when the rating popup
 * is due. The SendLocal overloads all end in the one that takes a finished notification; it
 * schedules at once, or starts a routine that asks for the permission first if that was not done
 * yet. Two stored flags, asked and granted, steer this, while the date of the next rating prompt
 * is kept by the local user.
 */
#include "common/native/OrbiskNative.h"

#include "backend/services/SaveSystem.h"
#include "base/AppInfo.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/SceneManager.h"
#include "model/user/LocalUser.h"

namespace OrbiskNative {

namespace {

constexpr char PermissionAskedKey[] = "_OrbiskNativeNotificationPermissionAsked";
constexpr char PermissionGrantedKey[] = "_OrbiskNativeNotificationPermissionGranted";
constexpr int DaysBetweenRatingPrompts = 5;

bool MayNotify()
{
    return Device::Instance().CheckPermission(Device::Permission::Notifications) == Device::PermissionState::Granted;
}

/// A permission that is given later, in the system's settings, still sends it.
Routine SendWhenAllowed([[maybe_unused]] QObject* scene, Device::Notification notification)
{
    // Set ahead of the wait, so that the SendLocal at the end takes the scheduling branch instead
    // of starting this routine again.
    SaveSystem::SetBool(PermissionAskedKey, true);
    if (!MayNotify())
        Device::Instance().RequestPermission(Device::Permission::Notifications);
    // While the permission is refused the routine stays here and the granted flag stays unset, so
    // PermissionDenied answers true.
    co_await Until(&Device::Instance(), &Device::permissionChanged, MayNotify);
    SaveSystem::SetBool(PermissionGrantedKey, true);
    Notifications::SendLocal(notification);
}

} // namespace

QString Notifications::SendLocal(TimeSpan delay, const QString& title, const QString& message)
{
    const QString id = NewGuid();
    SendLocal(delay, title, message, id);
    return id;
}

void Notifications::SendLocal(TimeSpan delay, const QString& title, const QString& message, const QString& id)
{
    // The delay becomes a fixed moment here, so time spent waiting for the permission does not
    // push the notification back.
    SendLocal({id, AppInfo::Current().ProductName, title, message, DateTime::Now() + delay});
}

void Notifications::SendLocal(int delayInMinutes, const QString& title, const QString& message, const QString& id)
{
    SendLocal(TimeSpan::FromMinutes(delayInMinutes), title, message, id);
}

void Notifications::SendLocal(const Device::Notification& notification)
{
    if (!HasAskedPermission())
        SendWhenAllowed(SceneManager::Instance().ActiveScene(), notification);
    else if (!notification.title.isEmpty() || !notification.text.isEmpty())
        Device::Instance().ScheduleNotification(notification);
}

void Notifications::CancelByID(const QString& id)
{
    Device::Instance().CancelNotification(id);
}

void Notifications::CancelAllLocal()
{
    Device::Instance().CancelAllNotifications();
}

void Notifications::RequestPermission()
{
    // The empty notification serves only to start the asking; once the asked flag is set, it is
    // dropped for having neither title nor text.
    SendLocal(Device::Notification());
}

bool Notifications::HasAskedPermission()
{
    return SaveSystem::GetBool(PermissionAskedKey);
}

bool Notifications::HasGrantedPermission()
{
    // Reads the stored flag, not the device's present state.
    return SaveSystem::GetBool(PermissionGrantedKey);
}

// Answering true also moves the date: a prompt on the 10th sets it to the 15th, and the answer
// stays false until that date has passed.
bool Ratings::ShouldShowPopup()
{
    LocalUser* user = LocalUser::Instance;
    if (!user || user->RateMeDate() >= DateTime::Now())
        return false;
    Log::Debug(Log::App, "Remind date is " + user->RateMeDate().ToShortDateString());
    user->SetRateMeDate(DateTime::Today().AddDays(DaysBetweenRatingPrompts));
    return true;
}

} // namespace OrbiskNative
