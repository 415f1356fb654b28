// The account's identity and state. Its tasks are in AccountLogin.cpp, AccountSync.cpp and AccountCredentials.cpp.

#include "backend/account/FitnessUser.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/services/SaveSystem.h"
#include "base/Deployment.h"
#include "base/Log.h"
#include "base/Text.h"
#include "device/Device.h"
#include "engine/SceneManager.h"

namespace {

bool HasAdminAccount()
{
    return !Deployment::Current().AdminUsername.isEmpty() && !Deployment::Current().AdminPassword.isEmpty();
}

/// The name of the anonymous account whose session is on the device, which is the device id it was made with.
QString DeviceIDOfSession()
{
    const ParseUserPtr user = ParseUser::CurrentUser();
    const QString name = user && user->ContainsKey("username") ? user->Username() : QString();
    const bool anonymous = !name.isEmpty() && !name.contains(u'@') && name != Deployment::Current().AdminUsername;
    return anonymous ? name : QString();
}

} // namespace

void FitnessUser::Awake()
{
    if (!ClaimInstance(Instance, this))
        return;
    SceneManager::Instance().KeepAcrossScenes(this);
    Note("User Startup");
    DeviceID(); // Made now, before anything is stamped with it.
}

void FitnessUser::Start()
{
    // Not at wake-up, when the managers whose records must go may not exist yet.
    if (HasAdminAccount()) {
        PlainLogout();
        m_username = Deployment::Current().AdminUsername;
        m_password = Deployment::Current().AdminPassword;
    }
}

void FitnessUser::OnDestroy()
{
    if (const ParseUserPtr user = ParseUser(); user && m_writeFile.IsPending())
        user->SaveFile();
}

QString FitnessUser::DeviceID()
{
    QString id = SaveSystem::GetString("DeviceID");
    if (id.isEmpty()) {
        // With a new id, the anonymous account would be out of reach once its session ends.
        id = DeviceIDOfSession();
        if (!id.isEmpty())
            Log::Warning(Log::Account, "The device store had lost the device id; it was taken back from the session");
        else
            id = NewGuid();
        SaveSystem::SetString("DeviceID", id);
    }
    return id;
}

QString FitnessUser::Shown(const QString& username)
{
    const bool anonymous =
        !IsEmail(username) || username.endsWith(u'@' + Deployment::Current().AnonymousEmailDomain, Qt::CaseInsensitive);
    return anonymous ? QStringLiteral("(anonymous)") : username;
}

QString FitnessUser::CreatePassword(const QString& name)
{
    if (IsEmail(name)) {
        SceneManager::Instance().LoadScene(SceneManager::Instance().ActiveSceneName());
        return {};
    }
    auto value = uint64_t(Deployment::Current().AnonymousPasswordSeed);
    for (const QChar unit : name)
        value = (value + unit.unicode()) * uint64_t(Deployment::Current().AnonymousPasswordMultiplier);
    return QString::number(value);
}

QString FitnessUser::Username() const
{
    if (!IsEmail(m_username)) {
        if (const ParseUserPtr user = ParseUser())
            m_username = user->Username();
        if (const QString remembered = SaveSystem::GetString(RealUsernameKey); !remembered.isEmpty())
            m_username = remembered;
    }
    return m_username;
}

void FitnessUser::SetUsername(const QString& name)
{
    if (name.isEmpty() || IsEmail(name))
        SaveSystem::SetString(RealUsernameKey, name);
    m_username = name;
}

void FitnessUser::Remember(const QString& username, const QString& password)
{
    // An earlier address on the device would win over this one at the next start.
    if (!SaveSystem::GetString(RealUsernameKey).isEmpty())
        SetUsername(username);
    m_username = username;
    if (!password.isEmpty())
        m_password = password;
}

QString FitnessUser::Email() const
{
    return ParseUser() && HasAccount() ? Username() : QString();
}

QString FitnessUser::ActiveUsername()
{
    const ParseUserPtr user = ParseUser();
    return user ? user->Username() : QString();
}

QString FitnessUser::ServerID()
{
    const ParseUserPtr user = ParseUser();
    return user ? user->ObjectId() : QString();
}

QString FitnessUser::SessionToken()
{
    const ParseUserPtr user = ParseUser();
    return user ? user->SessionToken() : QString();
}

bool FitnessUser::WasLoggedIn()
{
    return SaveSystem::GetBool("WasLoggedIn");
}

void FitnessUser::SetWasLoggedIn(bool value)
{
    SaveSystem::SetBool("WasLoggedIn", value);
}

void FitnessUser::SetVerified(bool verified)
{
    m_online |= verified;
    if (std::exchange(m_verified, verified) == verified)
        return;
    Note(Shown(m_username) + ": Verified changed to " + (verified ? "True" : "False"));
    if (verified)
        emit accountVerified();
}

bool FitnessUser::IsOnline() const
{
    return m_online && ConnectionMonitor::IsOnline();
}

void FitnessUser::ErrorCallback(int code)
{
    Log::Debug(Log::Account, "Result = " + QString::number(code));
    if (code == int(ParseErrorCode::ServiceUnavailable))
        Reboot();
    else
        m_online = false;
}

void FitnessUser::Reboot()
{
    Log::Debug(Log::App, "REBOOT");
    SceneManager::Instance().Reboot();
}

Wait FitnessUser::UntilReachable()
{
    return Until(&Device::Instance(), &Device::reachabilityChanged, [] { return Device::Instance().IsReachable(); });
}

Wait FitnessUser::UntilUserIsFree() const
{
    return Until(this, &FitnessUser::taskStateChanged, [this] { return !m_sendingUser; });
}

void FitnessUser::SetSendingUser(bool sending)
{
    m_sendingUser = sending;
    emit taskStateChanged(QPrivateSignal());
}
