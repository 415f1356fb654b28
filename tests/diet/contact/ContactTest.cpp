/*
 * Follows a support message from the contact popup or the contact form to the server, with a proxy
 * in between that records requests and can spoil them. The tests type and tap as a user would,
 * then look at the recorded bodies, at the mail files of the scripted device or at the windows
 * still on the stack. Deployment addresses decide which ways of sending are offered. A message
 * that could not be sent has to stay in its window for another try.
 */
#include "backend/account/FitnessUser.h"
#include "base/Deployment.h"
#include "device/MailFile.h"
#include "diet/navigation/Toolbar.h"
#include "driver/fixtures/DietSandbox.h"
#include "support/ContactFormWindow.h"
#include "support/ContactUsPopup.h"
#include "support/FaultyProxy.h"
#include "support/SupportMessage.h"

namespace {

// Keeps the proxy and the account's address for the tests. Those that need an account without an
// address start the app themselves instead of calling OpenOnline.
class Contact : public DietSandbox {
protected:
    /// Online through the proxy, on an e-mail account.
    Driver& OpenOnline()
    {
        // The address of the proxy has to be set before the start, or the session would not run
        // through it.
        m_serverUrl = m_proxy.Url();
        StartDietOnline();
        m_email = ConvertAccount();
        return OpenWindow();
    }

    /// The bodies of the support messages that reached the proxy.
    QList<QByteArray> Sent() const { return m_proxy.Bodies("POST", "classes/SupportMessage"); }

    FaultyProxy m_proxy;
    QString m_email;
};

TEST_F(Contact, TheMenuSendsAMessageThatSupportCanAnswer)
{
    Driver& app = OpenOnline();
    app.Tap("Menu");
    app.Tap("Contact Support");
    app.See("We will answer you at " + m_email);
    app.Tap("@MessageInput");
    // Four characters are refused as too short and nothing is sent; the "!" added below makes
    // five, which is enough.
    app.Type("Help");
    app.Tap("Send");
    app.See("a little bit more");
    app.Tap("Okay");
    EXPECT_TRUE(Sent().isEmpty());

    app.Tap("@MessageInput");
    // Moves the cursor behind the text that was kept, so that the "!" completes "Help" wherever
    // the tap put it.
    app.Key("End");
    app.Type("!");
    app.Tap("Send");
    app.See("your email has been sent to " + m_email);
    ASSERT_EQ(Sent().size(), 1);
    const QByteArray body = Sent()[0];
    EXPECT_TRUE(body.contains(R"("ReturnEmail":")" + m_email.toUtf8())) << body.constData();
    // In a raw string \r\n stands for the backslashes and letters themselves, which is how line
    // breaks appear in the JSON body.
    EXPECT_TRUE(body.contains(R"(Help!\r\n\r\n Support ID: )" + FitnessUser::ServerID().toUtf8())) << body.constData();
    EXPECT_TRUE(body.contains(R"("DeviceModelAndOS":"Scripted device")")) << body.constData();
    EXPECT_TRUE(body.contains(R"("Status":"New")")) << body.constData();
    EXPECT_FALSE(Toolbar::Instance->FindOnStack<ContactUsPopup>());
}

TEST_F(Contact, AMessageRecordStartsNewAndIsHandledOnceSupportHasIt)
{
    // The fallback "unset" would show up if a field were missing, so this proves that a new record
    // already carries an empty address and the status "New".
    SupportMessage empty;
    EXPECT_EQ(empty.Get<QString>("ReturnEmail", "unset"), "");
    EXPECT_EQ(empty.Get<QString>("Status", "unset"), "New");
    EXPECT_FALSE(empty.IsHandled());

    const auto answer = SupportMessage::FromAgent("We have fixed it.", "Dana");
    EXPECT_EQ(answer->MessageBody(), "We have fixed it.");
    EXPECT_EQ(answer->RespondingAgent(), "Dana");
    EXPECT_EQ(answer->Status(), MessageStatus::New);
    // Any status past New counts as handled: a message that is merely assigned does so just like a
    // completed one.
    for (const MessageStatus status : {MessageStatus::Assigned, MessageStatus::Complete}) {
        answer->SetStatus(status);
        EXPECT_TRUE(answer->IsHandled());
    }
    EXPECT_EQ(answer->Get<QString>("Status", {}), "Complete");
}

TEST_F(Contact, AnonymousFeedbackNamesNoAccountAndNeedsNoAddress)
{
    Driver& app = OpenOnline();
    Toolbar::Instance->Push("HelpMenu");
    app.See("Contact Support");
    // The entry is left out while no feedback address is set. The menu is opened anew after the
    // address is set, so it is built with it.
    EXPECT_FALSE(app.Has("Send Anonymous Feedback")) << "it would go without the feedback address";
    Toolbar::Instance->PopToDefault();

    Deployment::Current().AnonymousFeedbackAddress = "feedback@example.org";
    Toolbar::Instance->Push("HelpMenu");
    app.Tap("Send Anonymous Feedback");
    app.See(ContactUsPopup::AnonymousText);
    EXPECT_FALSE(app.Has("Change"));
    app.Tap("@MessageInput");
    app.Type("Lovely colours");
    app.Tap("Send");
    app.See("Thank you for your feedback");

    ASSERT_EQ(Sent().size(), 1);
    const QByteArray body = Sent()[0];
    EXPECT_TRUE(body.contains(R"("ReturnEmail":"feedback@example.org")")) << body.constData();
    EXPECT_TRUE(body.contains(R"("MessageBody":"FEEDBACK ONLY - DO NOT RESPOND\r\n\r\n   Lovely colours")"))
        << body.constData();
    // The support ID would tie the feedback to an account, so it must be missing here although
    // ordinary messages end with it.
    EXPECT_FALSE(body.contains("Support ID")) << body.constData();
}

TEST_F(Contact, ARefusedOrOfflineSendSaysSoAndKeepsTheMessageForAnotherTry)
{
    Driver& app = OpenOnline();
    Toolbar::Instance->PushContactForm();
    app.Tap("@MessageInput");
    app.Type("My days are gone");

    // One pass gets an error at once, the other no answer at all. Both must end in the same
    // message with the text kept.
    for (const auto spoil : {FaultyProxy::ServerError, FaultyProxy::Hang}) {
        m_proxy.Spoil(spoil, "POST", "classes/SupportMessage");
        app.Tap("Send");
        // Lets the sender's own time limit pass, without which the hanging request would never be
        // reported as failed.
        app.Wait(SupportSender::SendSeconds);
        app.See("Error Sending");
        app.Tap("Okay");
        // The toolbar and the window on top each have a loading state; one left on would block the
        // next try.
        EXPECT_FALSE(Toolbar::Instance->IsLoading());
        EXPECT_FALSE(Toolbar::Instance->CurrentState()->IsLoading());
        EXPECT_EQ(Toolbar::Instance->FindOnStack<ContactUsPopup>()->Text(), "My days are gone");
    }
    TheDevice().SetReachable(false);
    app.Tap("Send");
    app.See("Error Sending");
    app.Tap("Okay");

    TheDevice().SetReachable(true);
    Settle();
    // Ends the spoiling and lets go of what the proxy still holds, so that the last try gets a
    // real answer.
    m_proxy.Heal();
    m_proxy.Release();
    app.Tap("Send");
    app.See("your email has been sent");
    // Earlier tries may have been recorded too, so the test looks at the last body and not at the
    // number of them.
    ASSERT_FALSE(Sent().isEmpty());
    EXPECT_TRUE(Sent().last().contains("My days are gone")) << Sent().last().constData();
}

TEST_F(Contact, AnAccountWithoutAnAddressIsAskedForOne)
{
    // Starts online without converting the account, which therefore has no e-mail address.
    m_serverUrl = m_proxy.Url();
    StartDietOnline();
    Driver& app = OpenWindow();
    Toolbar::Instance->PushContactForm();
    app.See("Email Required");
    // One dialog at a time, and the account's id is no address.
    EXPECT_FALSE(app.Has("Contact Support"));
    EXPECT_FALSE(app.Has("We will answer you at"));
    // Dismissing the question for the address gives up the contact form as well, since it could
    // not be answered.
    app.Key("Escape");
    EXPECT_FALSE(Toolbar::Instance->FindOnStack<ContactUsPopup>());

    Toolbar::Instance->PushContactForm();
    app.Tap("@TextField");
    // The dialog takes this address although it has no top-level domain. It is refused only on
    // sending, which then leads to the dialog for updating it.
    app.Type("ann@example");
    app.Tap("Done");
    app.See("We will answer you at ann@example");
    app.Tap("@MessageInput");
    app.Type("Where is my grid?");
    app.Tap("Send");
    app.See("ann@example is not a valid email address.");
    app.Tap("Okay");
    app.See("Update Email");
    app.Tap("@TextField");
    // Selects the old address so that typing replaces it instead of adding to it.
    app.Key("Ctrl+A");
    app.Type("ann@example.org");
    app.Tap("Done");
    app.Tap("Send");
    app.See("your email has been sent to ann@example.org");
}

TEST_F(Contact, TheFormSendsOnlineAndMailsSupportOffline)
{
    Deployment::Current().SupportMailAddress = "help@example.org";
    Driver& app = OpenOnline();
    auto* form = static_cast<ContactFormWindow*>(Toolbar::Instance->Push("ContactFormWindow"));
    app.Settle();
    EXPECT_EQ(form->Email(), m_email);
    // The message is left empty here, so sending is refused and the form goes back to its first
    // step.
    app.Tap("Next");
    app.Tap("Send");
    app.See("Message is not ready to be sent");
    app.Tap("OK");
    EXPECT_EQ(form->ContactStep(), 0);

    app.Tap("Next");
    app.Tap("@ContactBodyInput");
    app.Type("Ham & <eggs>");
    // The network goes away only after the text is typed, so the choice between server and mail
    // has to be made when Send is tapped.
    TheDevice().SetReachable(false);
    app.Tap("Send");
    ASSERT_EQ(TheDevice().mailFiles.size(), 1);
    const auto mail = MailFile::Read(TheDevice().mailFiles[0]);
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->to, "help@example.org");
    EXPECT_EQ(mail->subject, "Tressin Support Request");
    EXPECT_TRUE(mail->isHtml);
    EXPECT_TRUE(mail->body.startsWith("Tressin ")) << mail->body.toStdString();
    // The mail is HTML, so the user's & and < must be escaped to show up as typed.
    EXPECT_TRUE(mail->body.contains("<br><br>Ham &amp; &lt;eggs&gt;<br><br> Please respond to the email: " + m_email))
        << mail->body.toStdString();
    EXPECT_FALSE(Toolbar::Instance->FindOnStack<ContactFormWindow>());
    EXPECT_TRUE(Sent().isEmpty());

    // Without a support address the message waits for the network.
    Deployment::Current().SupportMailAddress.clear();
    // The first form closed itself after writing the mail, so a new one is needed and the old
    // pointer must not be used again.
    form = static_cast<ContactFormWindow*>(Toolbar::Instance->Push("ContactFormWindow"));
    app.Tap("Next");
    app.Tap("@ContactBodyInput");
    app.Type("Still offline");
    app.Tap("Send");
    app.See("You are offline");
    app.Tap("OK");
    EXPECT_EQ(form->Body(), "Still offline");

    TheDevice().SetReachable(true);
    Settle();
    app.Tap("Send");
    app.See("we will reply to " + m_email + " very soon");
    // Just one body: the first message went out as a mail file and the offline try never reached
    // the server.
    ASSERT_EQ(Sent().size(), 1);
    EXPECT_TRUE(Sent()[0].contains(R"("MessageBody":"Still offline")"));
}

} // namespace
