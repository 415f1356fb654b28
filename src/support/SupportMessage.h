#pragma once

#include "backend/records/SyncObject.h"
#include "engine/Component.h"

/// How far support has got with a message; stored by name.
struct SupportStatus {
    Q_GADGET
public:
    enum class MessageStatus { New = 0, Assigned = 1, Complete = 2 };
    Q_ENUM(MessageStatus)
};
using MessageStatus = SupportStatus::MessageStatus;

/// A message to the people who answer support, which they reply to by e-mail. It is registered once and never changed
/// by the app; nobody but the backend's operators reads it.
class SupportMessage : public SyncObject {
public:
    RECORD_CLASS("SupportMessage")
    SupportMessage();
    /// From this edition, version and device.
    SupportMessage(const QString& email, const QString& body);
    SupportMessage(const QString& email, const QString& body, const QString& app, const QString& version,
                   const QString& deviceInfo);
    /// An answer in an agent's name, which the app itself never writes. Named, since it too takes two texts.
    static std::shared_ptr<SupportMessage> FromAgent(const QString& body, const QString& agent);

    RECORD_PROPERTY(QString, ReturnEmail, {})
    RECORD_PROPERTY(QString, MessageBody, {})
    RECORD_PROPERTY(QString, AppID, {})
    RECORD_PROPERTY(QString, Version, {})
    RECORD_PROPERTY(QString, DeviceModelAndOS, {})
    RECORD_PROPERTY(MessageStatus, Status, MessageStatus::New)
    RECORD_PROPERTY(QString, AssignedAgent, {})
    RECORD_PROPERTY(QString, RespondingAgent, {})
    bool IsHandled() const { return Status() != MessageStatus::New; }

    /// Whether the text can stand as the address that support answers to.
    static bool IsEmailValid(const QString& email);
};

/// Sends support messages for a screen: one at a time, each waited for within a limit, so that a wait always ends.
///
/// A message whose sending has not ended when the wait runs out is not sent twice: trying it again waits for the one on
/// its way. Another text goes as a message of its own.
class UIManager;

class SupportSender : public Component {
    Q_OBJECT
public:
    static constexpr double SendSeconds = 20;

    /// For `co_await`; `Sent` tells how it went. Offline it fails at once.
    Routine Send(std::shared_ptr<SupportMessage> message);
    /// The way `Send` ended.
    bool Sent() const { return m_sent; }
    /// What every screen that sends says when its message did not go; what was typed stays.
    static void ShowSendingError(UIManager* manager);
    /// The same, told apart by why the last `Send` failed: no network, or a server that did not take the message.
    void ShowFailure(UIManager* manager) const;

private:
    std::shared_ptr<SupportMessage> m_message;
    bool m_sent = false;
    bool m_offline = false;
};
