/*
 * Sends a typed message to support, or as feedback when m_anon is set. Start takes the popup's
 * text as a template and settles the reply address; ButtonPressed checks the message and address,
 * then Send delivers it and closes the popup on success. AddressEntered and ChangeEmail both go
 * through UpdateEmailField, which puts m_emailTo into the shown text or asks again while it holds
 * no @.
 */
#include "support/ContactUsPopup.h"

#include "backend/account/FitnessUser.h"
#include "base/Deployment.h"
#include "device/Device.h"
#include "support/SupportMessage.h"
#include "ui/dialogs/Dialogs.h"

ContactUsPopup::ContactUsPopup()
{
    SetTitle("Contact Support");
    SetMessage("We will answer you at {0}.");
    Setup("Send", true);
    // While it asks for the address, or says what is wrong with it, only that dialog shows.
    HideWhenSupressed = true;
}

void ContactUsPopup::Awake()
{
    Popup::Awake();
    m_sender = Create<SupportSender>(this);
}

void ContactUsPopup::Start()
{
    Popup::Start();
    // Read before UpdateEmailField overwrites it. A text set after construction but before Start
    // becomes the template.
    m_defaultEmailText = Message();
    m_emailTo = FitnessUser::Instance ? FitnessUser::Instance->Username() : QString();
    UpdateEmailField();
}

void ContactUsPopup::SetToAnon()
{
    SetTitle("Send Feedback");
    SetMessage(AnonymousText);
    Set(m_anon, true);
}

void ContactUsPopup::UpdateEmailField()
{
    if (m_anon) {
        SetMessage(AnonymousText);
        Set(m_placeholder, QString("We appreciate your candid feedback."));
        return;
    }
    // Only the @ is tested here; IsEmailValid is left to ButtonPressed. An entry without one, such
    // as "abc", comes back through AddressEntered and opens the question again.
    if (!m_emailTo.contains(u'@')) {
        const QString question = "Enter your email address and we will respond shortly.";
        StringPopup* ask = Manager()->PushStringPopup(question, "Email Required",
                                                      {this, [this](QString address) { AddressEntered(address); }});
        if (ask)
            ask->ContentType = StringPopup::InputKind::EmailAddress;
        // What stands in its place, such as an account's id, is no address to answer at.
        SetMessage(question);
        return;
    }
    // Fills a copy, so the {0} is still there for the next address. A template without it gives
    // way to the bare address.
    SetMessage(m_defaultEmailText.contains("{0}") ? QString(m_defaultEmailText).replace("{0}", m_emailTo) : m_emailTo);
}

void ContactUsPopup::AddressEntered(const QString& address)
{
    // Without an address there is nobody to answer.
    if (address.trimmed().isEmpty()) {
        Manager()->Remove(this);
        return;
    }
    m_emailTo = address.trimmed();
    UpdateEmailField();
}

void ContactUsPopup::ChangeEmail()
{
    const auto entered = [this](QString address) {
        // An empty answer keeps the old address, where AddressEntered would close the popup.
        if (!address.trimmed().isEmpty())
            m_emailTo = address.trimmed();
        UpdateEmailField();
    };
    if (StringPopup* ask = Manager()->PushStringPopup("Please enter the email address you would like us to respond to:",
                                                      "Update Email", {this, entered}, m_emailTo))
        ask->ContentType = StringPopup::InputKind::EmailAddress;
}

QString ContactUsPopup::Body() const
{
    if (m_anon)
        return "FEEDBACK ONLY - DO NOT RESPOND\r\n\r\n   " + m_text;
    return m_text + "\r\n\r\n Support ID: " + FitnessUser::ServerID();
}

void ContactUsPopup::ButtonPressed(int /*id*/)
{
    if (IsLoading())
        return;
    // Blank space at the ends doesn't count towards the length, though it is sent as typed.
    if (m_text.trimmed().size() < ShortestMessage) {
        Manager()->ShowMessage("Please tell us a little bit more about what is going on and we'll be able to help.",
                               "Okay", "Support Message");
        return;
    }
    if (m_anon) {
        // Feedback goes to the deployment's own address, which takes the place of the user's and
        // skips the validity check.
        m_emailTo = Deployment::Current().AnonymousFeedbackAddress;
    } else if (!SupportMessage::IsEmailValid(m_emailTo)) {
        // Closing the note leads to ChangeEmail, which starts from the rejected address.
        Manager()->ShowMessage(m_emailTo + " is not a valid email address.", "Okay", "Information",
                               {this, [this](int) { ChangeEmail(); }});
        return;
    }
    Send();
}

Routine ContactUsPopup::Send()
{
    // Makes ButtonPressed ignore further presses until the sending has ended.
    SetIsLoading(true);
    const auto message = std::make_shared<SupportMessage>(m_emailTo, Body(), UIManager::AppID, UIManager::Version,
                                                          Device::Instance().Model());
    co_await m_sender->Send(message);
    SetIsLoading(false);
    UIManager* manager = Manager();
    // After a failure the popup keeps its text and address, ready for another press.
    if (!m_sender->Sent()) {
        m_sender->ShowFailure(manager);
        co_return;
    }
    manager->Remove(this);
    manager->SupportMessageSent();
    manager->ShowMessage(m_anon
                             ? "Thank you for your feedback, we read every piece of feedback sent to us and will use "
                               "it to improve the app."
                             : "Thank you, your email has been sent to " + m_emailTo + " we will respond soon.",
                         "Okay", "Information");
}
