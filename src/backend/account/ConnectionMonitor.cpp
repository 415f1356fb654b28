#include "backend/account/ConnectionMonitor.h"

#include "backend/account/FitnessUser.h"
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
    if (Instance) {
        Destroy();
        return;
    }
    Instance = this;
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
    emit Instance->OnStatusChanged(online);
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
    const QString token = FitnessUser::SessionToken();
    const ResponsePromise probe = SendProbe();
    const ResponseHelper reply = co_await probe;

    if (!probe.IsFaulted()) {
        bool forceOffline = false;
        ParseConfig::CurrentConfig()->TryGetValue("ForceOffline", forceOffline);
        SetIsOnline(true);
        if (forceOffline)
            SetIsOnline(false);
        EndCheck(float(FrameLoop::Instance().Time() - began));
    } else if (reply.ErrorCode() == ParseErrorCode::InvalidSessionToken && ParseUser::IsSessionInUse(token)) {
        if (FitnessUser::Instance)
            FitnessUser::Instance->PlainLogout();
        else
            ParseUser::Logout();
        co_await NextFrameSoon();
        FitnessUser::Reboot();
    } else if (reply.ErrorCode() == ParseErrorCode::InvalidSessionToken && FitnessUser::ParseUser()) {
        // A login or password change has replaced the session meanwhile, or is about to.
        co_await Until(
            ParseConnection::Instance.data(), &ParseConnection::currentUserChanged,
            [] { return ParseUser::IsSessionInUse(FitnessUser::SessionToken()); }, ProbeSeconds);
        const Routine withNewSession = DoCheckStatus();
        co_await withNewSession;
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
