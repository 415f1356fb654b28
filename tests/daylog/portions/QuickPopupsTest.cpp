/*
 * Drives the small dialogs of the day log that take a portion, a serving size or a meal, partly
 * through the driver's taps and typing and partly by calling the dialogs directly. A dialog is
 * pushed on the sandbox's stack, gets its callback, and hands over its result when it is
 * completed. The chosen meal is shared through FoodGrid, so several tests check what a dialog
 * leaves there.
 */
#include "common/portions/PortionPopup.h"
#include "daylog/portions/MealTimeSelectionPopup.h"
#include "daylog/portions/PortionSandbox.h"
#include "daylog/portions/QuickPortionPopup.h"
#include "daylog/portions/v9QuickPortionPopup.h"

using QuickPopups = PortionSandbox;

TEST_F(QuickPopups, QuickAddReadsOnlyPlainNumbers)
{
    EXPECT_FLOAT_EQ(v9QuickPortionPopup::ParseTextInput("12,5"), 12.5f);
    EXPECT_FLOAT_EQ(v9QuickPortionPopup::ParseTextInput(".5"), 0.5f);
    // A comma counts as the decimal point, so "1,000.5" has two of them and reads as 0, like a
    // sign, a blank or an exponent.
    for (const char* text : {"", ".", "-3", " 3", "1,000.5", "1e3"})
        EXPECT_EQ(v9QuickPortionPopup::ParseTextInput(text), 0) << text;
}

TEST_F(QuickPopups, QuickAddKeepsASignOrALeadingBlankAsTyped)
{
    Driver& driver = OpenDiet();
    auto* popup = Stack().Push<v9QuickPortionPopup>();
    std::vector<float> handed;
    popup->OnClosedCallbackfloat = {popup, [&](v9QuickPortionPopup::QuickPortionCallbackInfo info) {
                                        handed = {info.CarbsPortion, info.FatPortion, info.ProteinPortion};
                                    }};
    // Typing does not filter the text: "-5" stays in the field, and only the parse on completion
    // turns it and " 7" into 0.
    for (const auto& [field, typed] : {std::pair{"@CarbInput", "-5"}, {"@FatInput", " 7"}, {"@ProteinInput", "3"}}) {
        driver.Tap(field);
        driver.Type(typed);
    }
    EXPECT_EQ(popup->CarbInput, "-5");
    driver.Tap("@CompleteButton");
    EXPECT_EQ(handed, (std::vector<float>{0, 0, 3}));
}

TEST_F(QuickPopups, SatModeAndTheMealOutlastACancel)
{
    StartDiet();
    auto* popup = Stack().Push<v9QuickPortionPopup>();
    popup->SelectMealTime("Snack");
    popup->ToggleSatMode();
    EXPECT_TRUE(User().SatMode());
    popup->ToggleSatMode();
    // Popped without completing: the meal and RunSatModeOnStart were stored at the moment they
    // were changed, so a new popup still starts on "Snack".
    popup->PopFromStack();
    EXPECT_FALSE(User().SatMode());
    EXPECT_TRUE(User().RunSatModeOnStart);
    EXPECT_EQ(Stack().Push<v9QuickPortionPopup>()->SelectedMeal(), "Snack");
}

TEST_F(QuickPopups, OnlyTheNumberDialogReplacesAnUnknownMealByItself)
{
    StartDiet();
    // "Brunch" is no meal the dialogs know. The v9 popup shows "Breakfast" in its place but leaves
    // the grid alone, while the v8 one writes "Breakfast" back.
    FoodGrid::Instance->SetCurrentMeal("Brunch");
    EXPECT_EQ(Stack().Push<v9QuickPortionPopup>()->SelectedMeal(), "Breakfast");
    StepFrames(2);
    EXPECT_EQ(FoodGrid::Instance->CurrentMeal(), "Brunch");
    Stack().Push<v8QuickPortionPopup>();
    StepFrames(2);
    EXPECT_EQ(FoodGrid::Instance->CurrentMeal(), "Breakfast");
}

TEST_F(QuickPopups, TheServingDialogRefusesBadSizesAndTakesAFraction)
{
    Driver& driver = OpenDiet();
    auto* popup = Stack().Push<PortionPopup>();
    Measure serving;
    popup->OnPortionCompleteCallback = {popup, [&](float size, QString type) { serving = {type, size}; }};
    popup->Setup(0, {});
    driver.See("0.0");
    driver.Tap("Done");
    driver.See("Serving size needs to be a number bigger than zero.");
    driver.Tap("Okay");
    // An empty field gets a different message from a zero, and neither closes the dialog.
    popup->ServingSize.clear();
    driver.Tap("Done");
    driver.See("Please enter the serving size as a number.");
    driver.Tap("Okay");

    driver.Tap("Fraction");
    driver.Tap("2/3");
    driver.Tap("2/3");
    driver.Tap("Done");
    // The fraction arrives rounded to three decimals, 0.667 and not 0.66667.
    EXPECT_FLOAT_EQ(serving.Amount, 0.667f);
    EXPECT_EQ(serving.Unit, "Serving");
    EXPECT_EQ(Stack().CurrentState(), FoodGrid::Instance);
}

TEST_F(QuickPopups, TheMealDialogStartsOnTheEntrysMeal)
{
    StartDiet();
    auto* popup = Stack().Push<MealTimeSelectionPopup>();
    QString chosen;
    popup->OnSelectedMealTime = {popup, [&](QString label) { chosen = label; }};
    EatenFood entry;
    entry.MealLabel = "DINNER";
    popup->SetEatenFood(entry);
    // The button confirms the meal that SetEatenFood preselected. "DINNER" is matched regardless
    // of case and comes back in the dialog's own spelling.
    popup->ButtonPressed(1);
    EXPECT_EQ(chosen, "Dinner");
}
