#pragma once

#include "ui/stack/UIState.h"

class SupportSender;

/// Writing to support in two steps, the reply address and then the message. Online it is sent as a support message;
/// offline it becomes a mail to the support address. What was typed stays until it has gone.
class ContactFormWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int step READ ContactStep NOTIFY changed)
    Q_PROPERTY(QString email MEMBER m_emailVal NOTIFY changed)
    Q_PROPERTY(QString body MEMBER m_bodyVal NOTIFY changed)
    Q_PROPERTY(QString savedEmailText MEMBER SavedEmailText NOTIFY changed)
    Q_PROPERTY(QString backButtonText MEMBER BackButtonText NOTIFY changed)
    Q_PROPERTY(QString nextButtonText MEMBER NextButtonText NOTIFY changed)
public:
    QString SavedEmailText;
    QString BackButtonText = "Cancel";
    QString NextButtonText = "Next";

    /// −1 before the start, 0 the address, 1 the message, 2 sending.
    int ContactStep() const { return m_contactStep; }
    const QString& Email() const { return m_emailVal; }
    const QString& Body() const { return m_bodyVal; }

    void StartContact();
    Q_INVOKABLE void SupportStep(bool forward);
    Q_INVOKABLE void SetEmail(const QString& email);
    Q_INVOKABLE void SetMessage(const QString& body);
    void DoSendMail();
    /// The HTML body of the mail that goes to the support address while offline.
    QString MailBody() const;

    bool HandleBackKey() override;

protected:
    void Awake() override;

private:
    void ShowStep(int step);
    Routine Send();
    void Mail();

    SupportSender* m_sender = nullptr;
    QString m_emailVal;
    QString m_bodyVal;
    int m_contactStep = -1;
};
