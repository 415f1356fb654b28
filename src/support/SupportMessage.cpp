/*
 * Builds support records and sends them through the backend's sync. A sender keeps the record it
 * is working on in m_message until that is registered, so that a retry can be matched against it.
 * Send is a coroutine: a screen awaits it, then reads Sent and, if that is false, calls
 * ShowFailure, both of which speak of the last attempt.
 */
#include "support/SupportMessage.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/records/Server.h"
#include "base/AppInfo.h"
#include "device/Device.h"
#include "ui/stack/UIManager.h"

// The other constructors and FromAgent all go through this one, so a record starts closed to
// public reading and writing however it is made.
SupportMessage::SupportMessage()
{
    PublicRead = PublicWrite = false;
    SetReturnEmail({});
    SetMessageBody({});
    SetAppID({});
    SetVersion({});
    SetDeviceModelAndOS({});
    SetStatus(MessageStatus::New);
    SetAssignedAgent({});
    SetRespondingAgent({});
}

SupportMessage::SupportMessage(const QString& email, const QString& body)
    : SupportMessage(email, body, AppInfo::Current().ProductName, AppInfo::Version(),
                     Device::Instance().Model() + u' ' + Device::Instance().OperatingSystem())
{
}

SupportMessage::SupportMessage(const QString& email, const QString& body, const QString& app, const QString& version,
                               const QString& deviceInfo)
    : SupportMessage()
{
    SetReturnEmail(email);
    SetMessageBody(body);
    SetAppID(app);
    SetVersion(version);
    SetDeviceModelAndOS(deviceInfo);
}

std::shared_ptr<SupportMessage> SupportMessage::FromAgent(const QString& body, const QString& agent)
{
    auto message = std::make_shared<SupportMessage>();
    message->SetMessageBody(body);
    message->SetRespondingAgent(agent);
    return message;
}

bool SupportMessage::IsEmailValid(const QString& email)
{
    const qsizetype dot = email.indexOf(u'.');
    return email.indexOf(u'@') > 0 && dot >= 0 && dot < email.size() - 1;
}

Routine SupportSender::Send(std::shared_ptr<SupportMessage> message)
{
    // Both flags start afresh, or a retry could report how an earlier attempt ended.
    m_sent = false;
    m_offline = false;
    // A check that is running reads as offline until it ends, within its own short limit.
    if (ConnectionMonitor::CheckingStatus())
        co_await ConnectionMonitor::UntilChecked();
    if (!ConnectionMonitor::IsOnline()) {
        m_offline = true;
        co_return;
    }
    // The same message again, after a wait that ran out, is the one still on its way, or that has arrived since.
    const bool same = m_message && m_message->ReturnEmail() == message->ReturnEmail()
                      && m_message->MessageBody() == message->MessageBody();
    if (same && (m_message->Syncing() || m_message->Registered()))
        message = m_message;
    // A kept record that is neither syncing nor registered is replaced here by the caller's new
    // one.
    m_message = message;
    if (!message->Registered()) {
        message->Register();
        co_await Server::UntilSynced(message, SendSeconds);
    }
    // The wait can run out, so the record itself tells the outcome. After a failure m_message
    // stays for the next try; after a success it is released, and the same text sent later goes as
    // a new message.
    m_sent = message->Registered();
    if (m_sent)
        m_message.reset();
}

void SupportSender::ShowSendingError(UIManager* manager)
{
    manager->ShowMessage("Uh oh! It looks like there was an error sending your message. Please check your "
                         "interenet connection and try again.",
                         "Okay", "Error Sending");
}

void SupportSender::ShowFailure(UIManager* manager) const
{
    // Set when Send found no connection; a wait that ran out gets the message further down.
    if (m_offline) {
        ShowSendingError(manager);
        return;
    }
    manager->ShowMessage("Our servers did not take your message, so it has not been sent. Please try again in a few "
                         "minutes; what you wrote is still here.",
                         "Okay", "Error Sending");
}
