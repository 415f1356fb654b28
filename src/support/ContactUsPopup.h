#pragma once

#include "ui/dialogs/Popup.h"

class SupportSender;

/// Takes a message for support, with the address that support answers to, or as anonymous feedback that nobody answers.
/// What was typed stays until the message has gone.
class ContactUsPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)
    Q_PROPERTY(QString placeholder MEMBER m_placeholder NOTIFY changed)
    Q_PROPERTY(bool anonymous MEMBER m_anon NOTIFY changed)
public:
    /// Fewer characters say too little to help.
    static constexpr int ShortestMessage = 5;
    static inline const QString AnonymousText = QStringLiteral("Your feedback will be sent anonymously");

    ContactUsPopup();

    /// Nobody answers the message, and it names no account.
    Q_INVOKABLE void SetToAnon();
    /// Asks for the address that support answers to.
    Q_INVOKABLE void ChangeEmail();
    /// Sends the message, whichever button it was.
    void ButtonPressed(int id) override;

    const QString& Text() const { return m_text; }
    void SetText(const QString& text) { Set(m_text, text); }
    const QString& EmailTo() const { return m_emailTo; }
    bool IsAnonymous() const { return m_anon; }
    /// The body that the message goes with.
    QString Body() const;

    /// Sending would end the wait halfway.
    bool HandleBackKey() override { return IsLoading(); }

protected:
    void Awake() override;
    void Start() override;

private:
    void UpdateEmailField();
    void AddressEntered(const QString& address);
    Routine Send();

    SupportSender* m_sender = nullptr;
    QString m_text;
    QString m_placeholder = "How can we help?";
    QString m_defaultEmailText;
    QString m_emailTo;
    bool m_anon = false;
};
