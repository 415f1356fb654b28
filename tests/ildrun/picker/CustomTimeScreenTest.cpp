/*
 * Drives the custom-length screen through its public methods and reads back its days, hours,
 * favourite mark and what gets stored. Length turns the screen's state into a {days, hours} pair
 * for the checks to compare. Which opening a test uses matters: OpenCustom on a fresh picker finds
 * no earlier fast on offer, while OpenForLast first uncovers the picker, which stores the last
 * custom fast for the screen to read. The test on out-of-range values writes those stored keys
 * itself.
 */
#include "ildrun/picker/PickerFixture.h"

namespace {

class CustomTimeScreenTest : public PickerFixture {
protected:
    void SetUp() override { StartIldrun(); }

    static std::pair<int, int> Length(const CustomTimeScreen& custom)
    {
        return {custom.FastDays(), custom.FastHours()};
    }
    /// The custom-length screen opened from an uncovered picker, which offers the last custom fast.
    static CustomTimeScreen& OpenForLast()
    {
        Uncover();
        return OpenCustom();
    }
};

TEST_F(CustomTimeScreenTest, FromAFreshPickerItOffersOneHourAndNoEarlierFast)
{
    // The ended fast is there, but the picker has not been uncovered since, so nothing offers it
    // and the length is the default hour.
    Ended(30, 20, true);
    CustomTimeScreen& custom = OpenCustom();
    EXPECT_EQ(custom.DayText(), "00");
    EXPECT_EQ(custom.HourText(), "01");
    EXPECT_FALSE(custom.HasEarlierFast());
    EXPECT_FALSE(custom.ShouldSaveAsFavorite());
    EXPECT_EQ(custom.FaveText(), "Set As Favorite");
}

TEST_F(CustomTimeScreenTest, TypedNumbersSetTheLengthAndTheSteppersStep)
{
    // Both pairs are {days, hours}. Typed hours replace the whole length: 30 over {2, 0} gives 1
    // day and 6 hours, and 5 clears the days. Typed days leave the hours alone.
    struct Case {
        std::pair<int, int> before;
        bool hours;
        QString typed;
        std::pair<int, int> after;
    };
    CustomTimeScreen& custom = OpenCustom();
    for (const Case& test : {Case{{2, 0}, true, "30", {1, 6}}, Case{{2, 0}, true, "5", {0, 5}},
                             Case{{0, 7}, false, "3", {3, 7}}, Case{{4, 7}, false, "0", {0, 7}}}) {
        // Hours go in before days, because typing hours resets the days; the other order would
        // lose the days of {4, 7}.
        custom.TimeSetTapped(true);
        StepFrames(2);
        EXPECT_EQ(Top<NumberPopupText>().Message(), "How many hours would you like to fast for?");
        EXPECT_EQ(Top<NumberPopupText>().Title(), "Enter Amount");
        Enter(QString::number(test.before.second));
        custom.TimeSetTapped(false);
        StepFrames(2);
        EXPECT_EQ(Top<NumberPopupText>().Message(), "How many days would you like to fast for?");
        Enter(QString::number(test.before.first));
        ASSERT_EQ(Length(custom), test.before);
        custom.TimeSetTapped(test.hours);
        StepFrames(2);
        Enter(test.typed);
        EXPECT_EQ(Length(custom), test.after) << test.typed.toStdString();
    }

    // Hours wrap without carrying; neither goes below 0.
    custom.SetHours(-custom.FastHours());
    // From 0, 23 steps reach 23; the next one gives 0 and leaves the days at 0.
    for (int step = 0; step < 23; ++step)
        custom.SetHours(1);
    EXPECT_EQ(Length(custom), std::make_pair(0, 23));
    custom.SetHours(1);
    EXPECT_EQ(Length(custom), std::make_pair(0, 0));
    custom.SetHours(-1);
    custom.SetDays(-1);
    EXPECT_EQ(Length(custom), std::make_pair(0, 0));
    EXPECT_EQ(custom.HourText(), "00");
    custom.SetDays(12);
    EXPECT_EQ(custom.DayText(), "12");
}

TEST_F(CustomTimeScreenTest, ADismissedDialogLeavesTheSteppersStepping)
{
    CustomTimeScreen& custom = OpenCustom();
    custom.SetHours(4);
    custom.TimeSetTapped(true);
    StepFrames(2);
    Dismiss();
    ASSERT_EQ(&Top<CustomTimeScreen>(), &custom);
    // The screen opened at 1 hour and went to 5, so a step makes 6; taken as a typed number, the 1
    // would give 1 hour.
    custom.SetHours(1);
    EXPECT_EQ(Length(custom), std::make_pair(0, 6));
    custom.TimeSetTapped(false);
    StepFrames(2);
    Dismiss();
    // Two calls tell a step from a typed value: steps give 2 days, while setting 1 twice would
    // give 1.
    custom.SetDays(1);
    custom.SetDays(1);
    EXPECT_EQ(Length(custom), std::make_pair(2, 6));
}

TEST_F(CustomTimeScreenTest, NoLengthStartsNothing)
{
    CustomTimeScreen& custom = OpenCustom();
    custom.SetHours(-1);
    EXPECT_TRUE(custom.IsEmpty());
    custom.EnterFastTime();
    StepFrames(3);
    EXPECT_FALSE(custom.IsLoading());
    EXPECT_EQ(&Top<CustomTimeScreen>(), &custom);

    // The weight comes first when every fast may have one.
    User().SetMinimumWeightTime(0);
    // A threshold of 0 lets even a zero length reach the weight question; answering No must still
    // start nothing.
    custom.EnterFastTime();
    StepFrames(2);
    EXPECT_EQ(Top<Popup>().Title(), "Record Weight");
    Press(1);
    PassTime(1);
    EXPECT_FALSE(custom.IsLoading());
    EXPECT_TRUE(Fasts().empty());
}

TEST_F(CustomTimeScreenTest, AMarkedNewFastStartsAsAFavoriteWithoutCountingIt)
{
    User().SetTotalFavoriteFasts(4);
    CustomTimeScreen& custom = OpenCustom();
    // 1 + 19 = 20 hours, short of the 36 at which a weight is asked for, so the start needs no
    // answer.
    custom.SetHours(19);
    custom.ToggleFavorite();
    EXPECT_TRUE(custom.ShouldSaveAsFavorite());
    EXPECT_EQ(custom.FaveText(), "Remove Favorite");
    custom.ToggleFavorite();
    EXPECT_EQ(custom.FaveText(), "Set As Favorite");
    custom.ToggleFavorite();
    custom.EnterFastTime();
    ASSERT_TRUE(RunUntilTimer());
    const FastLogPtr fast = User().CurrentFast;
    ASSERT_TRUE(fast);
    EXPECT_TRUE(fast->FastFavorite());
    EXPECT_EQ(fast->GoalTime() - fast->StartDate(), TimeSpan::FromHours(20));
    EXPECT_EQ(User().TotalFavoriteFasts(), 4);

    RelaunchIldrun(false);
    ASSERT_TRUE(FastLogManager::Instance->LatestLog());
    EXPECT_TRUE(FastLogManager::Instance->LatestLog()->FastFavorite()) << "the mark is on the device";
}

TEST_F(CustomTimeScreenTest, MarkingTheEarlierFastKeepsTenFavoritesAtMost)
{
    std::vector<FastLogPtr> favorites;
    for (int fast = 0; fast < 10; ++fast)
        favorites.push_back(Ended(300 - fast * 10, 16, true));
    const FastLogPtr earlier = Ended(50, 20);
    // Ended adds fasts straight to the manager; it is the first activation of a fresh picker that
    // sets the user's total.
    FreshPicker();
    ASSERT_EQ(User().TotalFavoriteFasts(), 10);

    CustomTimeScreen& custom = OpenForLast();
    ASSERT_EQ(custom.EarlierFast(), earlier);
    EXPECT_EQ(Length(custom), std::make_pair(0, 20));
    EXPECT_FALSE(custom.IsEarlierFavorite());
    custom.SetLastCustomAsFavorite();
    EXPECT_TRUE(earlier->FastFavorite());
    EXPECT_FALSE(favorites.front()->FastFavorite()) << "the first in the list gives way";
    EXPECT_TRUE(favorites.back()->FastFavorite());
    EXPECT_EQ(User().TotalFavoriteFasts(), 10);
    EXPECT_TRUE(custom.IsLoading());
    EXPECT_EQ(custom.LoadingMessage, "Saving...");
    EXPECT_FALSE(custom.ShouldSaveAsFavorite()) << "the new fast keeps its own mark";
    PassTime(1);
    EXPECT_FALSE(custom.IsLoading());
    EXPECT_TRUE(custom.LoadingMessage.isEmpty());

    // The second call takes the mark off again: 10 becomes 9, and the favourite that gave way does
    // not get its mark back.
    custom.SetLastCustomAsFavorite();
    PassTime(1);
    EXPECT_FALSE(earlier->FastFavorite());
    EXPECT_EQ(User().TotalFavoriteFasts(), 9);

    RelaunchIldrun(false);
    const auto first = FastLogManager::Instance->GetObject(favorites.front()->UniqueID());
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->FastFavorite()) << "the mark it lost was saved";
}

TEST_F(CustomTimeScreenTest, StoredValuesOutsideTheirRangeNameNoEarlierFastAndNoEndlessLength)
{
    Ended(50, 20);
    // With one fast in the list, 0 is the valid index; 1 is the first past the end.
    for (const int index : {-1, 1, 7}) {
        // Written anew each round, since the Pop below uncovers the picker, which stores its own
        // offer under these keys.
        SaveSystem::SetInt("SavedCustomHours", 20);
        SaveSystem::SetInt("LastCustomFast", index);
        CustomTimeScreen& custom = OpenCustom();
        EXPECT_EQ(Length(custom), std::make_pair(0, 20));
        EXPECT_FALSE(custom.HasEarlierFast()) << index;
        custom.SetLastCustomAsFavorite();
        EXPECT_FALSE(custom.IsLoading()) << index;
        custom.SetHours(1);
        EXPECT_FALSE(custom.ShouldSaveAsFavorite());
        Bar().Pop();
        StepFrames(2);
    }
    EXPECT_FALSE(Fasts().front()->FastFavorite());

    // A stored length beyond anything typed is held to the longest one.
    SaveSystem::SetInt("SavedCustomHours", std::numeric_limits<int>::max());
    CustomTimeScreen& custom = OpenCustom();
    EXPECT_EQ(custom.FastDays() * 24 + custom.FastHours(), CustomTimeScreen::MaxStoredHours);
}

} // namespace
