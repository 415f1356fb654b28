/*
 * Tries the account flows' questions, waits and messages on bare screens, comparing the sets of
 * texts and switches that five different screens pass to them. Most tests put a section on one
 * screen and rows on the same or another, start a flow, answer the dialog on top of the manager's
 * stack and read the row or the loading message back. Dialogs close over frames, so whether frames
 * have run between an answer and a check is often the very thing tested. The last test uses no
 * screen and only asks for the pause between password resets.
 */
#include "backend/account/ConnectionMonitor.h"
#include "common/account/AccountSection.h"
#include "shell/account/AccountCreator.h"
#include "shell/account/AccountHandler.h"
#include "shell/account/UserAccountWindow.h"
#include "support/ModelSandbox.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/stack/UIManager.h"
#include "ui/widgets/settings/ChangeVariableButton.h"

#include <span>

namespace {

/// The account flows on a bare manager, without a scene or a window, on a device that starts offline.
class AccountRules : public ModelSandbox {
protected:
    // The screens are registered and the default state is named before the first frames run, since
    // Home() dereferences the default instance. Both screens are plain UIState, so a row or
    // section on them was put there by the test.
    AccountRules()
    {
        StartOffline();
        ScreenRegistry& registry = ScreenRegistry::Instance();
        registry.Clear();
        RegisterDialogs(registry);
        registry.AddAs<UIState>("Home", {}, ScreenOptions::Tab());
        registry.AddAs<UIState>("Page", {});
        m_manager = Make<UIManager>();
        m_manager->DefaultState = "Home";
        StepFrames();
    }
    ~AccountRules() override { ScreenRegistry::Instance().Clear(); }

    UIState& Home() const { return *m_manager->DefaultInstance(); }
    UIState& PushPage() const { return *m_manager->Push("Page"); }

    static AccountSection& MakeSection(UIState& screen, const AccountFlows::Texts& texts)
    {
        return *Component::Create<AccountSection>(&screen, &screen, texts);
    }
    static AccountHandler& MakeProfile(UIState& screen) { return *Component::Create<AccountHandler>(&screen, &screen); }
    /// A row of the kind that a settings screen holds, on `screen`.
    static SettingRow& AddRow(UIState& screen, const QString& name, const QString& value)
    {
        auto* row = new ChangeVariableButton(&screen, name, name, ChangeVariableButton::FieldType::String);
        row->StringResult(value);
        return *row;
    }

    /// The message or question on top, which is no text dialog.
    Popup* Question() const
    {
        auto* popup = qobject_cast<Popup*>(m_manager->CurrentState());
        // When the top screen is no popup at all, both casts yield null and that null is returned,
        // so a null result means either no dialog or a text dialog.
        return qobject_cast<StringPopup*>(popup) ? nullptr : popup;
    }
    void Enter(const QString& text) const
    {
        auto* dialog = qobject_cast<StringPopup*>(m_manager->CurrentState());
        // A failed assertion leaves only this helper, not the test that called it, so the test
        // runs on without an answered dialog.
        ASSERT_TRUE(dialog);
        dialog->SetText(text);
        dialog->ButtonPressed(1);
    }
    /// Waits for the message that ends a flow, and closes it.
    void Dismiss() const
    {
        ASSERT_TRUE(RunUntil([&] { return Question() != nullptr; }, 30));
        Question()->ButtonPressed(1);
        StepFrames(3);
    }

    UIManager* m_manager = nullptr;
};

// The texts are held by reference, so they must outlive the table. The order of the table below
// matters too: one test skips its first two entries to reach those with rows.
struct Face {
    const char* name;
    const AccountFlows::Texts& texts;
};

/// The two screens that use the flows alone, then the three sections with rows.
const Face Faces[] = {
    {"start window", UserAccountWindow::WindowTexts()},    {"plain form", AccountCreator::CreatorTexts()},
    {"diet profile", AccountHandler::DietTexts()},         {"fasting settings", AccountSection::IldrunTexts()},
    {"exercise settings", AccountSection::VormackTexts()},
};

} // namespace

TEST_F(AccountRules, AWaitCoversTheTopScreenOrTheScreensOwnOverlayAndEndsWithItsFlow)
{
    for (const Face& face : Faces) {
        SCOPED_TRACE(face.name);
        AccountSection& section = MakeSection(Home(), face.texts);
        // The page covers Home, where the section lives, so the two candidates for the wait
        // differ. With waitsOnTopScreen the message goes to the page; without it the message goes
        // to Home and the manager reports the loading.
        UIState& page = PushPage();
        section.BeginWait("Busy");
        EXPECT_TRUE(section.IsBusy());
        UIState& covered = face.texts.waitsOnTopScreen ? page : Home();
        EXPECT_EQ(covered.LoadingMessage, "Busy");
        EXPECT_EQ(page.IsLoading(), face.texts.waitsOnTopScreen);
        EXPECT_EQ(m_manager->IsLoading(), !face.texts.waitsOnTopScreen);

        // No call ends the wait: destroying the section in the middle of it must clear the message
        // and both loading states.
        section.Destroy();
        StepFrames(2);
        EXPECT_TRUE(covered.LoadingMessage.isEmpty());
        EXPECT_FALSE(page.IsLoading());
        EXPECT_FALSE(m_manager->IsLoading());
        m_manager->PopToDefault();
        StepFrames(2);
    }
}

TEST_F(AccountRules, AnAnswerIsTakenAsGivenOrOnceTheQuestionHasClosedWhileTheScreenStands)
{
    SettingRow& name = AddRow(Home(), "username", "typed@example.com");
    const QString account = FitnessUser::Instance->Username();
    ASSERT_NE(account, "typed@example.com");

    for (const Face& face : Faces) {
        SCOPED_TRACE(face.name);
        UIState& page = PushPage();
        AccountSection& section = MakeSection(page, face.texts);
        section.ChangeUsername(" Other@Example.com");
        ASSERT_TRUE(Question());
        EXPECT_EQ(Question()->Message(), "Change your email address to other@example.com?");
        EXPECT_EQ(Question()->Title(), face.texts.changeEmailTitle);

        Question()->ButtonPressed(Popup::No);
        // With actsOnAnswer the refusal puts the account's address back within ButtonPressed();
        // without it the row keeps the typed one until the frames below have closed the question.
        EXPECT_EQ(name.GetValue(), face.texts.actsOnAnswer ? account : "typed@example.com");
        StepFrames(3);
        EXPECT_EQ(name.GetValue(), account);
        name.StringResult("typed@example.com");

        // An answer that would act once the question has closed finds its screen gone.
        section.ChangeUsername("other@example.com");
        Question()->ButtonPressed(Popup::No);
        // The page goes before any frame has run, and the section with it. The row lives on Home
        // and survives, so it shows whether the late answer was dropped.
        m_manager->PopToDefault();
        StepFrames(3);
        EXPECT_EQ(name.GetValue(), face.texts.actsOnAnswer ? account : "typed@example.com");
        name.StringResult("typed@example.com");
    }
}

TEST_F(AccountRules, ASectionFillsItsScreensOwnRowsOrElseTheNearestOnTheStackInItsOwnEditionOnly)
{
    // The stack becomes Home, settings, over, with a different address in each row, so a section
    // that fills the wrong screen's rows is caught by the value that changed.
    SettingRow& home = AddRow(Home(), "username", "home@example.com");
    UIState& settings = PushPage();
    SettingRow& ownName = AddRow(settings, "username", "own@example.com");
    SettingRow& ownPassword = AddRow(settings, "password", "own secret");
    UIState& over = PushPage();
    SettingRow& overName = AddRow(over, "username", "over@example.com");
    SettingRow& overPassword = AddRow(over, "password", "over secret");

    // The fasting edition's section shows nothing in another edition's app until it is loaded.
    AccountSection& fasting = MakeSection(settings, AccountSection::IldrunTexts());
    StepFrames(2);
    EXPECT_EQ(ownName.GetValue(), "own@example.com");
    fasting.Load();
    EXPECT_EQ(ownName.GetValue(), "No Account");
    EXPECT_EQ(ownPassword.GetValue(), "");
    EXPECT_EQ(overName.GetValue(), "over@example.com");
    EXPECT_EQ(overPassword.GetValue(), "over secret");

    // The diet profile holds no rows of its own, takes those nearest to it on the stack, and loads as it starts.
    ownName.StringResult("own@example.com");
    MakeProfile(PushPage());
    StepFrames(2);
    EXPECT_EQ(overName.GetValue(), "No Account");
    EXPECT_EQ(overPassword.GetValue(), "");
    EXPECT_EQ(ownName.GetValue(), "own@example.com");
    EXPECT_EQ(home.GetValue(), "home@example.com");
}

TEST_F(AccountRules, EverySectionChecksItsRowsBeforeItAsksForThePasswordAgain)
{
    // An offline flow stops at its connection message, so the checks on the rows are reached only
    // online.
    GoOnline();
    Settle();
    ASSERT_TRUE(ConnectionMonitor::IsOnline());
    SettingRow& name = AddRow(Home(), "username", "");
    SettingRow& password = AddRow(Home(), "password", "");
    // The entries fail one rule each: an address without an at sign, five characters where six are
    // needed, the text that stands in the row for an unchanged password, and a login with an
    // incomplete address, which has its own wording.
    const std::tuple<void (AccountSection::*)(), QString, QString, QString, QString> refusals[] = {
        {&AccountSection::CreateAccount, "ann at example", "123456", "Email",
         "Please enter a valid email address first."},
        {&AccountSection::CreateAccount, "ann@example.com", "12345", "Password",
         "Passwords must be 6 characters or more."},
        {&AccountSection::CreateAccount, "ann@example.com", AccountSection::UnchangedPassword, "Password",
         "Passwords must be 6 characters or more."},
        {&AccountSection::LoginToAccount, "ann", "123456", "Email & Password",
         "Please enter your email address and a password first."},
    };
    // Dropping two entries leaves out the start window and the plain form, which have no rows, and
    // keeps the diet, fasting and exercise sections.
    for (const Face& face : std::span(Faces).subspan(2)) {
        SCOPED_TRACE(face.name);
        AccountSection& section = MakeSection(Home(), face.texts);
        StepFrames(2);
        for (const auto& [flow, address, secret, title, text] : refusals) {
            name.StringResult(address);
            password.StringResult(secret);
            (section.*flow)();
            ASSERT_TRUE(Question()) << address.toStdString();
            EXPECT_EQ(Question()->Title(), title);
            EXPECT_EQ(Question()->Message(), text);
            Question()->ButtonPressed(1);
            StepFrames(3);
        }

        name.StringResult(" Ann@Example.com");
        password.StringResult("123456");
        section.CreateAccount();
        auto* again = qobject_cast<StringPopup*>(m_manager->CurrentState());
        ASSERT_TRUE(again);
        EXPECT_EQ(again->Message(), "Please verify your password:");
        EXPECT_EQ(again->Placeholder(), face.texts.confirmPlaceholder);
        again->Cancel();
        section.Destroy();
        StepFrames(3);
    }
}

TEST_F(AccountRules, AResetBegunFromTheRowsPutsItsAddressInTheRowAndOneFromAFormLeavesIt)
{
    SettingRow& name = AddRow(Home(), "username", "row@example.com");
    AccountHandler& profile = MakeProfile(PushPage());
    StepFrames(2);
    // The profile loads as it starts and fills the nearest rows, so the address is put in again
    // only after its first frames.
    name.StringResult("row@example.com");

    profile.ForgotPasswordClicked("form@example.com");
    Enter("form@example.com");
    EXPECT_EQ(name.GetValue(), "row@example.com");
    Dismiss();

    profile.ForgotPasswordClicked();
    Enter("typed@example.com");
    EXPECT_EQ(name.GetValue(), "typed@example.com");
    Dismiss();
}

TEST_F(AccountRules, EachFaceHoldsBackAnEarlyResetForItsOwnTime)
{
    // A face without a resetPause has no waiting time and yields an empty string, the same as a
    // pause that has run out.
    const auto pause = [](const AccountFlows::Texts& texts, double minutesAgo) {
        return texts.resetPause ? texts.resetPause(DateTime::UtcNow().AddMinutes(-minutesAgo)) : QString();
    };
    const AccountFlows::Texts& window = UserAccountWindow::WindowTexts();
    const AccountFlows::Texts& creator = AccountCreator::CreatorTexts();
    // The pause lasts ten minutes. After 3 minutes the creator says 7, and the window names a time
    // seven minutes later than it does near the end. The creator rounds what is left: 9.4 minutes
    // leave 0.6, told as 1, and 9.6 leave 0.4, which counts as none. The window still holds back
    // at 9.9 and lets go at 10.
    const std::tuple<const AccountFlows::Texts&, double, QString> cases[] = {
        {window, 3, "Please wait until 10:37 am for it to arrive."},
        {window, 9.9, "Please wait until 10:30 am for it to arrive."},
        {window, 10, ""},
        {creator, 3, "You may try again in 7 minutes."},
        {creator, 9.4, "You may try again in 1 minutes."},
        {creator, 9.6, ""},
        {AccountSection::IldrunTexts(), 0, ""},
        {AccountSection::VormackTexts(), 0, ""},
    };
    for (const auto& [texts, minutesAgo, words] : cases) {
        const QString said = pause(texts, minutesAgo);
        // Any string contains the empty one, so the cases that expect no words rest on this
        // comparison and not on the next.
        EXPECT_EQ(said.isEmpty(), words.isEmpty()) << minutesAgo << " " << said.toStdString();
        EXPECT_TRUE(said.contains(words)) << said.toStdString();
    }
}
