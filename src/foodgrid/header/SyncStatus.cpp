/*
 * Keeps one status line in step with the connection, the server and the day's log. Each signal
 * runs Update, which works out the text afresh and emits only when it differs. While a log syncs,
 * a delayed call runs Update again every half second to move the dots.
 */
#include "foodgrid/header/SyncStatus.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/records/Server.h"
#include "device/Device.h"
#include "model/diary/DayLog.h"
#include "model/user/LocalUser.h"

SyncStatus::SyncStatus(QObject* parent)
    : QObject(parent)
{
    connect(&Device::Instance(), &Device::reachabilityChanged, this, &SyncStatus::Update);
    if (ConnectionMonitor::Instance)
        connect(ConnectionMonitor::Instance, &ConnectionMonitor::changed, this, &SyncStatus::Update);
    connect(Server::Instance, &Server::syncStarted, this, &SyncStatus::Update);
    connect(Server::Instance, &Server::syncEnded, this, &SyncStatus::Update);
    connect(LocalUser::Instance, &LocalUser::valuesChanged, this, &SyncStatus::Update);
    Update();
}

bool SyncStatus::IsLogSyncing()
{
    const DayLogPtr log = LocalUser::Instance ? LocalUser::Instance->CurrentLog() : nullptr;
    return log && log->Syncing();
}

void SyncStatus::Update()
{
    // Every check reads as offline while it runs.
    if (ConnectionMonitor::CheckingStatus())
        return;
    QString text;
    m_offline = !ConnectionMonitor::IsOnline();
    if (m_offline) {
        text = Device::Instance().IsReachable() ? "Sync Not Available" : "Working Offline";
    } else if (IsLogSyncing()) {
        text = "Syncing Data" + QString(m_dotCount, u'.');
        // Signals can run Update many times within one step, so a step is scheduled only when none
        // is pending. The dots go 0, 1, 2, 3 and back to 0.
        if (!m_nextDot.IsPending()) {
            m_nextDot = FrameLoop::Instance().After(0.5, this, [this] {
                m_nextDot = {};
                m_dotCount = (m_dotCount + 1) % 4;
                Update();
            });
        }
    }
    // Comparing the text covers m_offline too, because neither offline text can occur while
    // online.
    if (std::exchange(m_text, text) != text)
        emit changed();
}
