/*
 * Checks the picker's home screen: which ended fasts fill its favourite places, which length it
 * offers as the last custom one, and how a preset leads through the questions to the timer. Tests
 * add ended fasts to the manager and then uncover or renew the picker, since it reads the list
 * when activated. A fresh activation counts the favourites and clears the custom offer; an
 * uncovering stores a new offer through SaveSystem. Later tests follow a start through the
 * dialogs, where position 1 is No and 2 is Yes, and some relaunch to read what was kept.
 */
#include "base/Clock.h"
#include "ildrun/picker/PickerFixture.h"

namespace {

class SelectScreenTest : public PickerFixture {
protected:
    void SetUp() override { StartIldrun(); }
};

TEST_F(SelectScreenTest, WithoutFastsEveryPlaceIsBlankAndNothingIsOffered)
{
    SelectScreen& picker = Top<SelectScreen>();
    EXPECT_EQ(Shown(picker), QStringList(SelectScreen::Places, "-"));
    EXPECT_EQ(picker.SavedFastHours(), (std::array<int, SelectScreen::Places>{}));
    EXPECT_EQ(picker.FavoritesTitle(), "No Favorite Fasts Saved");
    EXPECT_FALSE(picker.EditionSwitchesShown());
    Uncover();
    // A fallback of 0 differs from the expected -1, so a key that was not written would fail here.
    EXPECT_EQ(SaveSystem::GetInt("SavedCustomHours", 0), -1);
    EXPECT_EQ(SaveSystem::GetInt("LastCustomFast", 0), -1);
    picker.ActivateSaved(0);
    StepFrames(2);
    EXPECT_EQ(&Top<SelectScreen>(), &picker) << "a blank place opens nothing";
}

TEST_F(SelectScreenTest, TheNineLastOfTwelveFavoritesAreShownAndTheHeadingComesBack)
{
    EXPECT_EQ(Top<SelectScreen>().FavoritesTitle(), "No Favorite Fasts Saved");
    // The fasts run from 30 to 41 hours, oldest first. Places go newest first, so place 0 has list
    // index 11 and 41 hours, place 8 has index 3 and 33 hours, and the tenth place stays blank.
    for (int fast = 0; fast < 12; ++fast)
        Ended(200 - fast * 10, 30 + fast, true);
    SelectScreen& picker = Uncover();

    QStringList expected;
    for (int place = 0; place < 9; ++place)
        expected.append(QString("Favorite Fast 0%1 - %2 Hours").arg(place + 1).arg(41 - place));
    expected.append("-");
    EXPECT_EQ(Shown(picker), expected);
    EXPECT_EQ(picker.SavedFastListing()[0], 11);
    EXPECT_EQ(picker.SavedFastListing()[8], 3);
    EXPECT_EQ(picker.SavedFastHours()[9], 0);
    EXPECT_EQ(picker.FavoritesTitle(), SelectScreen::FavoritesHeading);
    // The latest began 90 hours before Saturday 10:30.
    EXPECT_EQ(picker.Buttons()[0]->LastDateText(), "Last Attempted 03/03");

    // The first activation counts the favourites, at most ten.
    FreshPicker();
    EXPECT_EQ(User().TotalFavoriteFasts(), 10);
}

TEST_F(SelectScreenTest, TheFreePlacesCountDownToOne)
{
    EXPECT_EQ(Top<SelectScreen>().FreePlacesText(), "9 places left for favorites");
    for (int fast = 0; fast < 8; ++fast)
        Ended(200 - fast * 10, 30 + fast, true);
    // Eight favourites leave 9 - 8 = 1, which also needs the singular.
    EXPECT_EQ(Uncover().FreePlacesText(), "1 place left for favorites");
}

TEST_F(SelectScreenTest, TheLastCustomLengthSkipsSixteenAndTwentyFourHours)
{
    // older and newer are planned lengths in hours; hours and index are the stored offer, where
    // index is the position in the manager's list: 0 for the older fast, 1 for the newer.
    struct Case {
        double older, newer;
        int hours, index;
    };
    // 15 h 40 counts as 16 and 23 h 30 as 24, so the older fast is offered; 20 h 29 counts as 20, 1 h 10 as 1.
    for (const Case& test : {Case{20 + 29 / 60.0, 15 + 40 / 60.0, 20, 0}, Case{40, 23.5, 40, 0},
                             Case{15 + 40 / 60.0, 20 + 29 / 60.0, 20, 1}, Case{16, 1 + 10 / 60.0, 1, 1}}) {
        // Fasts returns a copy of the list, so removing from the manager does not disturb the
        // loop.
        for (const FastLogPtr& fast : Fasts())
            FastLogManager::Instance->RemoveObjectLocally(fast);
        Ended(100, test.older);
        Ended(50, test.newer);
        // Resets the offer to -1, so a result left by the case before cannot pass for this one.
        FreshPicker();
        EXPECT_EQ(SaveSystem::GetInt("SavedCustomHours"), -1) << "a fresh picker offers nothing";
        const SelectScreen& picker = Uncover();
        EXPECT_EQ(SaveSystem::GetInt("SavedCustomHours"), test.hours) << test.older << " then " << test.newer;
        EXPECT_EQ(SaveSystem::GetInt("LastCustomFast"), test.index) << test.older << " then " << test.newer;
        EXPECT_EQ(picker.LastCustomHours(), test.hours);
    }
}

TEST_F(SelectScreenTest, LastAttemptedIsTheLocalDate)
{
    // The offset is in seconds and has to be set before the uncovering that writes the button
    // texts; in UTC the date would be 03/07.
    Clock::SetZone(QTimeZone(-5 * 3600));
    Ended(9.5, 20, true); // 01:00 UTC on Saturday, 20:00 on Friday here.
    const SelectScreen& picker = Uncover();
    EXPECT_EQ(picker.Buttons()[0]->LastDateText(), "Last Attempted 03/06");
    EXPECT_EQ(picker.Buttons()[0]->TimeNameText(), "Favorite Fast 01 - 20 Hours");
}

TEST_F(SelectScreenTest, ADeletedFavoriteGoesAtTheNextUncovering)
{
    const FastLogPtr first = Ended(80, 20, true);
    Ended(40, 18, true);
    SelectScreen& picker = Uncover();
    ASSERT_EQ(picker.FavoriteCount(), 2);
    // The 18-hour fast moves from list index 1 to 0, so its place and the stored offer index both
    // have to be worked out again.
    FastLogManager::Instance->DeleteObject(first);
    Uncover();
    EXPECT_EQ(picker.AllFasts().size(), 1u);
    EXPECT_EQ(Shown(picker)[0], "Favorite Fast 01 - 18 Hours");
    EXPECT_EQ(Shown(picker)[1], "-");
    EXPECT_EQ(SaveSystem::GetInt("LastCustomFast"), 0);
}

TEST_F(SelectScreenTest, RemovingTheSecondFavoriteMovesTheOthersUp)
{
    const FastLogPtr a = Ended(90, 20, true);
    const FastLogPtr b = Ended(60, 30, true);
    const FastLogPtr c = Ended(30, 40, true);
    SelectScreen& picker = FreshPicker();
    ASSERT_EQ(User().TotalFavoriteFasts(), 3);

    // Places run newest first (40, 30, 20 hours), so place 1 is the 30-hour fast b.
    picker.RemoveFavorite(1);
    StepFrames(2);
    EXPECT_EQ(Top<Popup>().Title(), "Remove this Favorite?");
    EXPECT_EQ(Top<Popup>().Message(), "Do you want to remove this Fast from your Favorites?");
    Press(1);
    EXPECT_TRUE(b->FastFavorite()) << "\"No\" keeps it";

    picker.RemoveFavorite(1);
    StepFrames(2);
    Press(2);
    EXPECT_FALSE(b->FastFavorite());
    EXPECT_TRUE(picker.IsLoading());
    EXPECT_EQ(picker.LoadingMessage, "Please wait...");
    // Loading is still on right after the answer; the places are checked once it has ended, when
    // the two that remain have closed the gap.
    PassTime(1.1);
    EXPECT_FALSE(picker.IsLoading());
    EXPECT_TRUE(a->FastFavorite());
    EXPECT_TRUE(c->FastFavorite());
    EXPECT_EQ(User().TotalFavoriteFasts(), 2);
    EXPECT_EQ(Shown(picker).mid(0, 3),
              (QStringList{"Favorite Fast 01 - 40 Hours", "Favorite Fast 02 - 20 Hours", "-"}));

    // It was saved: the device still has it without the mark.
    RelaunchIldrun(false);
    const auto kept = FastLogManager::Instance->GetObject(b->UniqueID());
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->FastFavorite());
}

TEST_F(SelectScreenTest, AFavoriteOpensTheCustomLengthWithItsStar)
{
    // 40 hours split into 1 day and 16 hours, and exceed the 36 at which a weight is asked for.
    Ended(30, 40, true);
    SelectScreen& picker = Uncover();
    picker.ActivateSaved(0);
    StepFrames(2);
    CustomTimeScreen& custom = Top<CustomTimeScreen>();
    EXPECT_EQ(custom.DayText(), "01");
    EXPECT_EQ(custom.HourText(), "16");
    EXPECT_TRUE(custom.IsEarlierFavorite());
    EXPECT_TRUE(custom.ShouldSaveAsFavorite()) << "a fast started from a favourite is one";
    EXPECT_EQ(custom.FaveText(), "Remove Favorite");
    custom.EnterFastTime();
    StepFrames(2);
    EXPECT_EQ(Top<Popup>().Title(), "Record Weight");
}

TEST_F(SelectScreenTest, OnlyLongPresetsAskForAWeight)
{
    ASSERT_EQ(User().MinimumWeightTime(), 36);
    Top<SelectScreen>().EnterFast(24);
    StepFrames(1);
    EXPECT_TRUE(Top<SelectScreen>().IsLoading()) << "24 hours start at once";
    ASSERT_TRUE(RunUntilTimer());

    // The 24-hour fast is running now, so a further start first asks to end it, and the weight
    // question follows once that is answered with Yes.
    SelectScreen& picker = FreshPicker();
    picker.EnterFast(36);
    StepFrames(2);
    EXPECT_EQ(Top<Popup>().Title(), "End Current Fast?");
    Press(2);
    EXPECT_EQ(Top<Popup>().Title(), "Record Weight");
    EXPECT_EQ(Top<Popup>().Message(), "Would you like to record your weight at the start and end of this fast?");
    Press(1);
    ASSERT_TRUE(RunUntilTimer());
    EXPECT_EQ(User().CurrentFast->StartWeight(), FastLog::NoWeight);
    EXPECT_EQ(User().CurrentFast->GoalTime() - User().CurrentFast->StartDate(), TimeSpan::FromHours(36));
}

TEST_F(SelectScreenTest, TheWeightOnOfferIsTheLatestInTheUsersUnit)
{
    // earlier is a stored weight in pounds, custom picks the screen the start comes from, and
    // offered is in the user's unit. The presets offer whole pounds, converted afterwards: 180.4
    // becomes 180, and 180 * 0.453592 = 81.64656. In pounds the custom screen offers 180.4 as it
    // is. With no earlier weight the defaults are 85 in metric, and in pounds 180 from a preset or
    // 150 from the custom screen.
    struct Case {
        bool metric;
        float earlier;
        bool custom;
        float offered;
    };
    for (const Case& test :
         {Case{true, 180.4f, false, 81.64656f}, Case{false, 180.4f, false, 180}, Case{false, 180.4f, true, 180.4f},
          Case{true, FastLog::NoWeight, false, 85}, Case{false, FastLog::NoWeight, false, 180},
          Case{false, FastLog::NoWeight, true, 150}, Case{true, FastLog::NoWeight, true, 85}}) {
        // Each round ends with a running fast; it has to go, so that the single Press(2) below
        // meets the weight question and not the one about ending a fast.
        for (const FastLogPtr& fast : Fasts())
            FastLogManager::Instance->RemoveObjectLocally(fast);
        User().SetUsesMetric(test.metric);
        Ended(30, 20, false, test.earlier);
        SelectScreen& picker = FreshPicker();
        if (test.custom) {
            CustomTimeScreen& custom = OpenCustom();
            custom.TimeSetTapped(false);
            StepFrames(2);
            // Two days plus the default hour are past the 36-hour threshold.
            Enter("2");
            custom.EnterFastTime();
        } else {
            picker.EnterFast(48);
        }
        StepFrames(2);
        Press(2);
        const NumberPopupText& popup = Top<NumberPopupText>();
        EXPECT_FLOAT_EQ(popup.StartingValue, test.offered) << test.metric << " " << test.earlier << " " << test.custom;
        EXPECT_EQ(popup.Message(), "Starting Weight");
        EXPECT_EQ(popup.Title(), "Enter Amount");
        EXPECT_EQ(popup.Min, 1);
        EXPECT_EQ(popup.Max, 999);
        Enter("80");
        ASSERT_TRUE(RunUntilTimer());
        // Weights are stored in pounds whatever the unit shown: 80 typed in metric is kept as 80 *
        // 2.20462 = 176.37.
        EXPECT_FLOAT_EQ(User().CurrentFast->StartWeight(), test.metric ? 80 * 2.20462f : 80);
    }
}

TEST_F(SelectScreenTest, ADismissedWeightStartsNothing)
{
    SelectScreen& picker = Top<SelectScreen>();
    picker.EnterFast(48);
    StepFrames(2);
    // Yes opens the number dialog; closing that one without a number gives up the whole start, not
    // just the weight.
    Press(2);
    Dismiss();
    PassTime(1);
    EXPECT_FALSE(picker.IsLoading());
    EXPECT_FALSE(OnTimer());
    EXPECT_TRUE(Fasts().empty());
}

TEST_F(SelectScreenTest, OfflineAPresetReachesTheTimerTwoFramesLaterAndSurvivesARestart)
{
    SelectScreen& picker = Top<SelectScreen>();
    picker.EnterFast(16);
    EXPECT_TRUE(picker.IsLoading());
    EXPECT_EQ(picker.LoadingMessage, "Saving fast...");
    const FastLogPtr created = picker.Starter().CreatedFast();
    StepFrames(1);
    EXPECT_FALSE(OnTimer());
    EXPECT_TRUE(Fasts().empty()) << "the manager has it once the timer takes it";
    StepFrames(2);
    ASSERT_TRUE(OnTimer());
    const FastLogPtr fast = User().CurrentFast;
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast, created);
    EXPECT_EQ(Fasts(), std::vector<FastLogPtr>{fast});
    EXPECT_TRUE(fast->FastActive());
    EXPECT_FALSE(fast->IsScheduled());
    EXPECT_FALSE(fast->PublicRead || fast->PublicWrite);
    EXPECT_EQ(fast->GoalTime() - fast->StartDate(), TimeSpan::FromHours(16));

    RelaunchIldrun(false);
    ASSERT_TRUE(FastLogManager::Instance->LatestLog());
    EXPECT_EQ(FastLogManager::Instance->LatestLog()->UniqueID(), fast->UniqueID());
    EXPECT_EQ(Bar().DefaultState, "FastScreen");
}

// There is no SetUp here because the tests launch the app in different ways, in a window or from a
// diet edition.
class SelectScreenWindowTest : public PickerFixture {};

TEST_F(SelectScreenWindowTest, ANewUserIsToldHowToGetFavoritesAndStartsAPresetByTapping)
{
    Driver& app = OpenIldrun({360, 640});
    app.See("No Favorite Fasts Saved");
    app.See("Custom Length");
    app.Gone("@DietsButton");
    app.Tap("@Preset36");
    app.See("Record Weight");
    app.Tap("Yes");
    app.See("Starting Weight");
    app.Type("190");
    app.Key("Enter");
    ASSERT_TRUE(RunUntilTimer());
    EXPECT_FLOAT_EQ(User().CurrentFast->StartWeight(), 190);
}

TEST_F(SelectScreenWindowTest, PickingAnotherFastAsksAndTheReplacedOneEndsInTheHistory)
{
    Driver& app = OpenIldrun();
    app.Tap("@Preset16");
    ASSERT_TRUE(RunUntilTimer());
    const FastLogPtr first = User().CurrentFast;
    app.Wait(90);

    // "No" keeps the running fast, and "Yes" ends it as the new one begins.
    app.ScrollTo("@LeaveFastButton");
    app.Tap("@LeaveFastButton");
    for (const QString answer : {"No", "Yes"}) {
        app.ScrollTo("@Preset24");
        app.Tap("@Preset24");
        app.See("End Current Fast?");
        app.Tap(answer);
    }
    ASSERT_TRUE(RunUntilTimer());
    const FastLogPtr second = User().CurrentFast;
    ASSERT_NE(second, first);
    EXPECT_EQ(second->GoalTime() - second->StartDate(), TimeSpan::FromHours(24));
    EXPECT_FALSE(first->FastActive());
    // The replaced fast ends at the moment the new one starts, leaving no gap or overlap.
    EXPECT_EQ(first->EndDate(), second->StartDate());
    const auto stored = SaveableSyncObject::CreateFromFile<FastLog>(first->SavePath());
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->FastActive()) << "the replaced fast is stored as ended";

    app.Tap("@HistoryButton");
    // Two fasts exist, but the history counts the ended one and not the running one.
    app.See("Fast 1 of 1");
}

TEST_F(SelectScreenWindowTest, FromADietEditionThePickerLeadsBack)
{
    StartFromDiet();
    SelectScreen& picker = Top<SelectScreen>();
    EXPECT_TRUE(picker.EditionSwitchesShown());
    picker.SwitchToDiets();
    EXPECT_TRUE(picker.IsLoading());
    EXPECT_EQ(picker.LoadingMessage, "Loading Zolvi...");
    // Toolbar::Instance is tested first because it may still be null while the other edition
    // loads.
    ASSERT_TRUE(RunUntil([] { return Toolbar::Instance && Toolbar::Instance->CurrentState(); }, 30));
}

} // namespace
