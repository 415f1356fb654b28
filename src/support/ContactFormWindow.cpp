/*
 * Runs a two-step form whose address and message go out as a support message or, offline, as an
 * HTML mail. SupportStep drives it: it moves m_contactStep by one, leaves the stack below 0, and
 * at 2 hands over to DoSendMail, which checks the input and picks Send or Mail. Those two set the
 * step back to 1 first, so a failed try leaves the filled form open and the button can send again.
 */
#include "support/ContactFormWindow.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "base/Deployment.h"
#include "device/Device.h"
#include "support/SupportMessage.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/layout/OrbiskHelper.h"

namespace {

QString AsHtml(const QString& text)
{
    // Escaping comes first, or it would turn the added break tags into plain text. CRLF goes
    // before LF, so that no stray CR stays behind.
    return text.toHtmlEscaped().replace("\r\n", "<br>").replace(u'\n', "<br>");
}

} // namespace

void ContactFormWindow::Awake()
{
    UIState::Awake();
    m_sender = Create<SupportSender>(this);
    StartContact();
}

void ContactFormWindow::StartContact()
{
    const QString username = FitnessUser::Instance ? FitnessUser::Instance->Username() : QString();
    // A username without an @ can't be a reply address, so the field then starts empty.
    m_emailVal = username.contains(u'@') ? username : QString();
    m_bodyVal.clear();
    SavedEmailText = m_emailVal;
    // From -1, the forward step lands on 0, the address page.
    m_contactStep = -1;
    SupportStep(true);
}

void ContactFormWindow::SupportStep(bool forward)
{
    // Nothing moves while a message is being sent, so the back key can't close the form under
    // Send.
    if (IsLoading())
        return;
    m_contactStep += forward ? 1 : -1;
    SavedEmailText = m_emailVal.trimmed();
    if (m_contactStep >= 2) {
        DoSendMail();
        return;
    }
    if (m_contactStep < 0) {
        PopFromStack();
        return;
    }
    ShowStep(m_contactStep);
}

void ContactFormWindow::ShowStep(int step)
{
    m_contactStep = step;
    BackButtonText = step == 0 ? "Cancel" : "Back";
    NextButtonText = step > 0 ? "Send" : "Next";
    emit changed();
}

void ContactFormWindow::SetEmail(const QString& email)
{
    Set(m_emailVal, email);
    Set(SavedEmailText, email.trimmed());
}

void ContactFormWindow::SetMessage(const QString& body)
{
    Set(m_bodyVal, body);
}

bool ContactFormWindow::HandleBackKey()
{
    SupportStep(false);
    return true;
}

void ContactFormWindow::DoSendMail()
{
    // Checked only here, so the address page can be left without an address. A failed check goes
    // back to it, whichever field was wrong.
    if (!m_emailVal.contains(u'@') || m_bodyVal.trimmed().isEmpty()) {
        ShowStep(0);
        Manager()->ShowMessage("Message is not ready to be sent. Please make sure you've entered a valid email and "
                               "filled out the message form.",
                               "OK", "Invalid Message");
        return;
    }
    if (ConnectionMonitor::IsOnline())
        Send();
    else
        Mail();
}

Routine ContactFormWindow::Send()
{
    ShowStep(1);
    LoadingMessage = "Sending your message...";
    SetIsLoading(true);
    co_await m_sender->Send(std::make_shared<SupportMessage>(m_emailVal.trimmed(), m_bodyVal));
    // Success keeps the loading state for another half second; a failure shows at once.
    if (m_sender->Sent())
        co_await Seconds(0.5);
    SetIsLoading(false);
    LoadingMessage.clear();
    // Fetched while the window is still on the stack, because the calls after Remove go through
    // it.
    UIManager* manager = Manager();
    if (!m_sender->Sent()) {
        m_sender->ShowFailure(manager);
        co_return;
    }
    manager->Remove(this);
    manager->SupportMessageSent();
    manager->ShowMessage("Your message has been received, we will reply to " + m_emailVal.trimmed() + " very soon.",
                         "OK", "Message Sent");
}

QString ContactFormWindow::MailBody() const
{
    const Device& device = Device::Instance();
    QString body;
    // The fasting scenes' support knows them by the subject alone, whichever edition shows them.
    if (Manager() && Manager()->SupportMailNamesVersion())
        body += UIManager::AppID + u' ' + UIManager::Version;
    body += "    Support ID: " + FitnessUser::ServerID() + "    Device: " + AsHtml(device.Model()) + "   "
            + AsHtml(device.OperatingSystem()) + "<br><br>";
    // The debug log joins the mail only when DebugUser is set, which it isn't by default, and a
    // FitnessUser exists.
    if (FitnessUser::Get<bool>("DebugUser", false) && FitnessUser::Instance)
        body += "------------------ PLEASE SEND THE MESSGAE BELOW ----------<br><br>"
                + AsHtml(FitnessUser::Instance->DebugLog());
    body += "<br><br>" + AsHtml(m_bodyVal) + "<br><br> Please respond to the email: " + AsHtml(m_emailVal.trimmed());
    return body;
}

void ContactFormWindow::Mail()
{
    ShowStep(1);
    const QString to = Deployment::Current().SupportMailAddress;
    // Without a support address there is no mail to write; the form stays at the message.
    if (to.isEmpty()) {
        Manager()->ShowMessage("You are offline. Please connect to the internet and send your message again.", "OK",
                               "Contact Support");
        return;
    }
    // A mail that could not be saved leaves the message here, for another try; a saved one leads home before the note
    // that says where the mail is.
    UIManager* manager = Manager();
    OrbiskHelper::MailSend(manager, {to, UIManager::AppID + " Support Request", MailBody(), true}, "Contact Support",
                           [this, manager] {
                               manager->Remove(this);
                               manager->SupportMessageSent();
                           });
}
