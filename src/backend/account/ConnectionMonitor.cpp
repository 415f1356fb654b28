#include "backend/account/ConnectionMonitor.h"

#include "backend/rest/ParseConfig.h"
#include "backend/rest/ParseConnection.h"
#include "base/Deployment.h"
#include "base/Json.h"
#include "base/Log.h"
#include "device/Device.h"
#include "engine/SceneManager.h"

namespace {

constexpr double ProbeSeconds = 2.5;
constexpr float FailedConnectTime = 10;
constexpr float TimedOutConnectTime = 50;

ResponsePromise SendProbe()
{
    HttpRequest request;
    request.Url = "classes/DatabaseCheck/" + ParseConnection::PathSegment(Deployment::Current().ProbeObjectID);
    request.Urgent = true;
    request.TimeLimit = ProbeSeconds;
    return ParseConnection::Accept(ParseConnection::Send(std::move(request)),
                                   [](const ResponseHelper& reply) { return reply.Body().contains("objectId"); });
}

} // namespace

void ConnectionMonitor::Awake()
{
    if (!ClaimInstance(Instance, this))
        return;
    SceneManager::Instance().KeepAcrossScenes(this);
    connect(&Device::Instance(), &Device::reachabilityChanged, this, &ConnectionMonitor::changed);
}

bool ConnectionMonitor::IsOnline()
{
    return Instance && Instance->m_online && Device::Instance().IsReachable();
}

void ConnectionMonitor::SetIsOnline(bool online)
{
    if (!Instance || std::exchange(Instance->m_online, online) == online)
        return;
    emit Instance->statusChanged(online);
    emit Instance->changed();
}

Wait ConnectionMonitor::UntilChecked()
{
    return Until(Instance.data(), &ConnectionMonitor::changed, [] { return !CheckingStatus(); });
}

Routine ConnectionMonitor::DoCheckStatus()
{
    m_online = false;
    m_checking = true;
    ConnectTime = 0;
    emit changed();

    if (UseLocalDatabase || !Device::Instance().IsReachable()) {
        if (UseLocalDatabase)
            SetIsOnline(true);
        else
            Log::Debug(Log::Network, "ConnectionMonitor: Internet is unreachable");
        EndCheck(0);
        co_return;
    }

    const double began = FrameLoop::Instance().Time();
    const ResponsePromise probe = SendProbe();
    const ResponseHelper reply = co_await probe;

    // A backend that rejects the session is there all the same; the account's refresh deals with the session.
    if (!probe.IsFaulted() || reply.ErrorCode() == ParseErrorCode::InvalidSessionToken) {
        bool forceOffline = false;
        ParseConfig::CurrentConfig()->TryGetValue("ForceOffline", forceOffline);
        SetIsOnline(true);
        if (forceOffline)
            SetIsOnline(false);
        EndCheck(float(FrameLoop::Instance().Time() - began));
    } else {
        if (reply.TimedOut)
            Log::Debug(Log::Network, "Connection Monitor took too long!!");
        m_online = false;
        EndCheck(reply.TimedOut ? TimedOutConnectTime : FailedConnectTime);
    }
}

void ConnectionMonitor::EndCheck(float connectTime)
{
    ConnectTime = connectTime;
    m_checking = false;
    emit changed();
}

void ConnectionMonitor::MonitorStatusPerFrame()
{
    EndStatusMonitoring();
    m_monitoring = Monitor();
}

Routine ConnectionMonitor::Monitor()
{
    const bool before = m_online;
    do {
        const Routine check = DoCheckStatus();
        co_await check;
        co_await NextFrame();
    } while (m_online == before);
}

void SkipConnectionTest::Start()
{
    if (ConnectionMonitor::Instance)
        ConnectionMonitor::Instance->UseLocalDatabase = true;
}
