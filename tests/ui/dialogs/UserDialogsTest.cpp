/*
 * Here the account, the diary or the user's settings decide when a dialog opens or what it shows.
 * The fixture starts the diary but no manager; each test calls StartManager itself, so that a
 * request can also come before there is a stack to show it on.
 */
#include "backend/account/FitnessUser.h"
#include "support/ModelSandbox.h"
#include "ui/dialogs/Dialogs.h"

namespace {

/// The dialogs that the account, the diary and the person's settings have a say in.
class UserDialogs : public ModelSandbox {
protected:
    UserDialogs()
    {
        RegisterDialogs(ScreenRegistry::Instance());
        ScreenRegistry::Instance().AddAs<UIState>("Home", {});
        StartDiary();
    }
    // The registry is shared by the whole process, so screens left in it would reach the next
    // test.
    ~UserDialogs() override { ScreenRegistry::Instance().Clear(); }

    UIManager* StartManager()
    {
        auto* manager = Make<UIManager>();
        manager->DefaultState = "Home";
        StepFrames();
        return manager;
    }
};

} // namespace

TEST_F(UserDialogs, ThePasswordIsAskedOnceAndAfterAnyOtherText)
{
    FitnessUser& account = *FitnessUser::Instance;
    // The first request comes with no manager and the second repeats it, yet the stack holds just
    // Home and one prompt.
    account.PromptForPassword();
    UIManager* manager = StartManager();
    account.PromptForPassword();
    ASSERT_EQ(manager->Stack().size(), 2);
    EXPECT_EQ(manager->FindOnStack<StringPopup>()->ContentType, StringPopup::InputKind::Password);
    manager->FindOnStack<StringPopup>()->Cancel();
    EXPECT_FALSE(account.IsAwaitingPassword());

    manager->PushStringPopup("Name?", "Meal");
    account.PromptForPassword();
    // The prompt waits while another text dialog is open, so the size stays 2. It appears within
    // two frames of that dialog's pop.
    StepFrames(2);
    EXPECT_EQ(manager->Stack().size(), 2);
    manager->Pop();
    StepFrames(2);
    StringPopup* prompt = manager->FindOnStack<StringPopup>();
    ASSERT_TRUE(prompt);
    prompt->SetText("secret");
    prompt->ButtonPressed(1);
    EXPECT_FALSE(account.IsAwaitingPassword());
}

TEST_F(UserDialogs, OverlappingGoalsAreOfferedAndTheDayGoesOnWithoutAChoice)
{
    UIManager* manager = StartManager();
    StoreGoal("Training Day", 2400);
    for (const bool chooses : {true, false}) {
        User().NewDay();
        auto* list = manager->FindOnStack<ListSelectionPopup>();
        ASSERT_TRUE(list);
        // Both rounds highlight row 1. Submitting takes it, while going back ignores the highlight
        // and leaves the goal of row 0.
        list->ChangeSelection(1);
        const QString expected = list->Labels()[chooses ? 1 : 0];
        if (chooses)
            list->Submit();
        else
            manager->BackPressed();
        EXPECT_EQ(User().NutritionGoal()->DisplayName(), expected);
        EXPECT_EQ(User().CurrentLog()->CalorieGoal(), User().NutritionGoal()->CalorieGoal());
    }
}

TEST_F(UserDialogs, ThePickerFollowsTheDateOrderAndTheClock)
{
    User().SetCalendarFormat("dd/mm/yyyy");
    User().SetTwelveHourFormat(false);
    DateTime picked;
    const DateTime start(2025, 11, 30, 17, 5);
    DateTimePicker* picker =
        StartManager()->PushDateTimePicker(start, true, true, {Scene(), [&](DateTime value) { picked = value; }});
    StepFrames();
    EXPECT_TRUE(picker->IsDayFirst());
    // On the 24-hour clock AmPm adds nothing to the text, so 17 stands alone.
    EXPECT_EQ(picker->Hour->DisplayText() + picker->AmPm(), "17");
    // With both parts asked for, the date step comes first and CreateDate then reports the date
    // and time together.
    picker->DatePicked();
    picker->CreateDate();
    EXPECT_EQ(picked, start);
}
