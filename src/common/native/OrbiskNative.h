#pragma once

#include "base/TimeSpan.h"
#include "device/Device.h"

// `OrbiskNative::Camera` is in "device/NativeCamera.h", where the common dialogs can reach it.
namespace OrbiskNative {

/// The device's local notifications. The first one ever sent asks for the permission and waits for it.
class Notifications {
public:
    Notifications() = delete;

    /// Returns the new notification's id.
    static QString SendLocal(TimeSpan delay, const QString& title, const QString& message);
    static void SendLocal(TimeSpan delay, const QString& title, const QString& message, const QString& id);
    static void SendLocal(int delayInMinutes, const QString& title, const QString& message, const QString& id);
    /// One with neither title nor text is dropped.
    static void SendLocal(const Device::Notification& notification);
    static void CancelByID(const QString& id);
    static void CancelAllLocal();

    /// Asks once in the life of the installation.
    static void RequestPermission();
    static bool HasAskedPermission();
    static bool HasGrantedPermission();
    static bool PermissionDenied() { return HasAskedPermission() && !HasGrantedPermission(); }
};

/// When to ask for a rating in the store, which `UIManager::PushRatingsPopup` then does.
class Ratings {
public:
    Ratings() = delete;

    /// After answering true, it answers false for five days.
    static bool ShouldShowPopup();
};

} // namespace OrbiskNative
