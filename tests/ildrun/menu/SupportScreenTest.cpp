/*
 * Checks the support screen and the two ways a message leaves it: the contact popup, which posts
 * to the server, and the contact form, which writes a mail file when the device cannot open a
 * mail. Replies from the server come later, so the tests wait for a popup with the expected title.
 * A message that was sent leads back to the home screen, while a failed one leaves the popup open
 * with its text.
 */
#include "ildrun/menu/SupportScreen.h"
#include "MenuSandbox.h"
#include "base/Deployment.h"
#include "device/MailFile.h"
#include "support/ContactUsPopup.h"
#include "support/FaultyProxy.h"
#include "support/ScriptedDevice.h"
#include "support/SupportMessage.h"
#include "ui/dialogs/StringPopup.h"

namespace {

class SupportScreenTest : public MenuSandbox {
protected:
    // The proxy member exists before this body runs, and every test that goes online then reaches
    // the server through it.
    SupportScreenTest() { m_serverUrl = m_proxy.Url(); }

    static SupportScreen& OpenSupport()
    {
        // The support screen is pushed from the main menu, so both lie above the home screen and
        // have to be cleared when a message has gone.
        Bar().PushMainMenu();
        Bar().PushCustomerSupport();
        StepFrames(2);
        return Top<SupportScreen>();
    }

    /// The contact popup from the support screen, with the address that support answers to and a message.
    static ContactUsPopup& WriteToSupport()
    {
        // Two steps follow each other: a prompt for the address, whose button 1 accepts it, and
        // then the popup for the message. The frames between them let each one open. Nothing is
        // sent yet; the caller presses the button, so it can break the connection first.
        OpenSupport().TappedContact();
        StepFrames(2);
        Top<StringPopup>().SetText("ann@example.com");
        Top<StringPopup>().ButtonPressed(1);
        StepFrames(2);
        ContactUsPopup& popup = Top<ContactUsPopup>();
        popup.SetText("My fast will not start");
        return popup;
    }

    FaultyProxy m_proxy;
};

} // namespace

TEST_F(SupportScreenTest, TheHelpTextShowsWhenAskedAndTheWebsiteOpensInTheBrowser)
{
    // Set before the app starts, and later compared with the one address the scripted device
    // recorded instead of opening a browser.
    Deployment::Current().HelpSiteAddress = "https://help.example.org/fasting";
    StartIldrun();
    SupportScreen& screen = OpenSupport();
    EXPECT_FALSE(screen.IsDescriptionShown());
    screen.TappedLearnMore();
    EXPECT_TRUE(screen.IsDescriptionShown());
    screen.TappedVisitWebsite();
    EXPECT_EQ(TheDevice().openedUrls, QList<QUrl>{QUrl("https://help.example.org/fasting")});
}

TEST_F(SupportScreenTest, ASentMessageReturnsToTheFastScenesHome)
{
    StartIldrunOnline();
    WriteToSupport().ButtonPressed(1);
    // The type is checked first because Said reads a popup, and while the message is being sent
    // something else may be on top. The sender's own time limit bounds the wait.
    ASSERT_TRUE(RunUntil([] { return qobject_cast<Popup*>(Bar().CurrentState()) && Said().first == "Information"; },
                         SupportSender::SendSeconds));
    EXPECT_EQ(Said().second, "Thank you, your email has been sent to ann@example.com we will respond soon.");
    // Two entries remain, the home screen and the information popup over it, so the menu, the
    // support screen and the contact popup are gone.
    ASSERT_EQ(Bar().Stack().size(), 2);
    EXPECT_EQ(Bar().Stack().first(), Bar().DefaultInstance());
}

TEST_F(SupportScreenTest, TheFormMailsSupportOfflineAsTheFastScenesDoAndReturnsHome)
{
    // A diet edition's app, in its fast scene.
    StartFromDiet("Zolvi");
    Deployment::Current().SupportMailAddress = "help@example.org";
    // With no mail program to open, the form has to save the mail as a file, which the test can
    // then read back.
    TheDevice().opensMail = false;
    Driver& app = OpenWindow();
    Bar().Push("ContactFormWindow");
    app.Settle();
    app.Tap("@ContactEmailInput");
    app.Type("ann@example.com");
    app.Tap("Next");
    app.Tap("@ContactBodyInput");
    app.Type("My fast vanished");
    app.Tap("Send");
    app.See("Your mail is saved as");
    // Asserted, not just expected, because the next line takes the first entry of the list.
    ASSERT_EQ(TheDevice().mailFiles.size(), 1);
    const auto mail = MailFile::Read(TheDevice().mailFiles[0]);
    ASSERT_TRUE(mail);
    // The subject carries the name of the diet edition that is running, although the form was
    // opened in the fast scene.
    EXPECT_EQ(mail->subject, "Zolvi Support Request");
    EXPECT_TRUE(mail->body.startsWith("    Support ID: ")) << mail->body.toStdString();
    app.Tap("OK");
    ASSERT_EQ(Bar().Stack().size(), 1);
    EXPECT_EQ(Bar().Stack().first(), Bar().DefaultInstance());
}

TEST_F(SupportScreenTest, AMessageThatDidNotGoSaysWhyAndStays)
{
    StartIldrunOnline();
    ContactUsPopup& popup = WriteToSupport();
    // Set once the popup is filled in, so that only the post of the message itself fails.
    m_proxy.Spoil(FaultyProxy::ServerError, "POST", "classes/SupportMessage");
    popup.ButtonPressed(1);
    ASSERT_TRUE(RunUntil([] { return qobject_cast<Popup*>(Bar().CurrentState()) && Said().first == "Error Sending"; },
                         SupportSender::SendSeconds + 5));
    EXPECT_TRUE(Said().second.startsWith("Our servers did not take your message")) << Said().second.toStdString();
    Answer(1);

    // The second failure has another cause, a device without a connection, and must be explained
    // in other words than the server's refusal.
    TheDevice().SetReachable(false);
    StepFrames(3);
    // Sends from the same popup again, which works only because the first failure left it on the
    // stack.
    Top<ContactUsPopup>().ButtonPressed(1);
    ASSERT_TRUE(RunUntil([] { return qobject_cast<Popup*>(Bar().CurrentState()) && Said().first == "Error Sending"; },
                         SupportSender::SendSeconds + 5));
    EXPECT_TRUE(Said().second.startsWith("Uh oh!")) << Said().second.toStdString();
    Answer(1);
    // After two failures the user must not have to write the message again.
    EXPECT_EQ(Top<ContactUsPopup>().Text(), "My fast will not start");
}
