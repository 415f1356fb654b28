#pragma once

#include "device/Device.h"

/// Whether the desktop's message bus is there. Connecting without asking would try to launch one.
bool HasSessionBus();

/// Hands notifications to the desktop's notification service when their time comes, for as long as the app runs.
class DesktopNotifier : public QObject {
public:
    /// False when the desktop has no way to show it.
    bool Schedule(const Device::Notification& notification);
    void Cancel(const QString& id);
    /// Also takes down those that are showing.
    void CancelAll();

private:
    void ShowDue();
    void Show(const Device::Notification& notification);

    QList<Device::Notification> m_scheduled;
    QList<uint> m_shown;
    DelayedCall m_nextLook;
};
