/*
 * Checks the window in which exercises are chosen: its word filter, categories, letter jumps and
 * descriptions, and where the choice goes when it closes. Buttons holds an entry for each
 * exercise, while Rows holds those that the filter, the category and the selection let through. On
 * saving, the choice goes to the editor the picker was opened with, or else to the running
 * session. The last tests run online through a proxy, to show how long the picker waits for the
 * server before it closes.
 */
#include "vormack/picker/PickerFixture.h"

#include <QFile>

namespace {

class ExercisePickerTest : public PickerFixture {};

// Needs no fixture, as the match is a static function of two texts.
TEST(ExercisePickerFilter, JoggingAndRunningAreOneWordFamily)
{
    // The last field is the expected answer, with the filter and the name as they would be typed
    // and shown.
    struct Case {
        const char* filter;
        const char* name;
        bool matches;
    };
    // "jog" finds "Treadmill Run" but not "Running Stairs", while "jogging" finds both. "runn" is
    // only the beginning of a word and still reaches "Jogging". Case and hyphens make no
    // difference, and "sprint" does not belong to the family.
    for (const Case& test : {
             Case{"jog", "Treadmill Run", true},
             Case{"jog", "Running Stairs", false},
             Case{"jogging", "Running Stairs", true},
             Case{"jogging", "Treadmill Run", true},
             Case{"run", "Easy Jog", true},
             Case{"trail run", "Easy Jog", true},
             Case{"sprint", "Easy Jog", false},
             Case{"runn", "Easy Jogging", true},
             Case{"Jump-Rope", "jump rope", true},
             Case{"BENCH", "Barbell Bench Press", true},
             Case{"squat", "Barbell Bench Press", false},
         }) {
        EXPECT_EQ(ExercisePickerWindow::MatchesFilter(test.filter, test.name), test.matches)
            << test.filter << " / " << test.name;
    }
}

TEST_F(ExercisePickerTest, OpensOnTheBasicsWithEveryCategoryAndTheHintOnce)
{
    // With false the hint has not been seen yet, so it lies over the picker and has to be closed
    // first.
    ExercisePickerWindow& picker = OpenPicker(false);
    EXPECT_EQ(Top<Popup>().Title(), "Tutorial");
    EXPECT_EQ(Top<Popup>().Message(), "Selecting exercises here adds them in your current Vormack.");
    Top<Popup>().ButtonPressed(1);
    StepFrames(2);
    // The flag is saved once the hint has been shown, and it is what keeps the hint from coming
    // again.
    EXPECT_TRUE(SaveSystem::GetBool(ExercisePickerWindow::UsedKey));

    EXPECT_EQ(picker.Buttons().size(), Exercises().Exercises().size());
    // Guards against a library that failed to load, for which the equal sizes above would still
    // hold.
    EXPECT_GE(picker.Buttons().size(), 150u);
    // Has to hold before the first entries are compared.
    ASSERT_GE(picker.Categories().size(), 4);
    EXPECT_EQ(picker.Categories().mid(0, 2), QStringList({"All Categories", "The Basics"}));
    EXPECT_TRUE(picker.Categories().contains("Cardio"));
    EXPECT_TRUE(picker.Categories().contains("bodyweight"));
    EXPECT_FALSE(picker.Categories().contains(""));
    EXPECT_EQ(picker.Category(), "The Basics");
    // The index within Categories, where "All Categories" is 0 and "The Basics" is 1.
    EXPECT_EQ(picker.HighlightedCategory(), 1);
    // Without a row the loop below would pass without checking anything.
    ASSERT_GT(picker.Rows()->Count(), 0);
    for (int row = 0; row < picker.Rows()->Count(); ++row)
        EXPECT_TRUE(picker.Rows()->At(row)->MyExercise->BasicExercise())
            << picker.Rows()->At(row)->Name().toStdString();

    picker.PopFromStack();
    StepFrames(2);
    SaveSystem::SetBool(ExercisePickerWindow::UsedKey, true);
    Bar().PushExerciseSelector(nullptr);
    StepFrames(3);
    // Top throws if the hint lies over the picker, so fetching the picker is the whole check.
    EXPECT_NO_THROW(Top<ExercisePickerWindow>()) << "the hint comes once";
    // A push while a picker is already open must leave the stack as it is.
    Bar().PushExerciseSelector(nullptr);
    StepFrames(2);
    EXPECT_EQ(std::ranges::count_if(Bar().Stack(), [](UIState* s) { return qobject_cast<ExercisePickerWindow*>(s); }),
              1)
        << "no second picker over the first";
}

TEST_F(ExercisePickerTest, CategoriesFilterAndSelectionDecideWhatShows)
{
    // The names begin with "Zz" to stay clear of the library's own. The third argument marks an
    // exercise that uses body weight.
    AddCustom("Zz Garage Jog", "Cardio");
    AddCustom("Zz Door Hang", "Back", true);
    CustomExercisePtr gone = AddCustom("Zz Old Thing", "Back");
    // Marked before the picker opens, since the buttons are made from the exercises present at
    // that time.
    gone->SetIsDeleted(true);
    ExercisePickerWindow& picker = OpenPicker();
    EXPECT_FALSE(std::ranges::any_of(picker.Buttons(), [](const auto& b) { return b->Name() == u"Zz Old Thing"; }));

    // A chosen exercise stays among the basics.
    picker.Callback("All Categories");
    // This category hides nothing, so there are as many rows as buttons.
    EXPECT_EQ(picker.Rows()->Count(), int(picker.Buttons().size()));
    Choose(picker, "Zz Door Hang");
    picker.Callback("The Basics");
    // This exercise is not a basic one; it shows only because it has been chosen.
    EXPECT_TRUE(Shown(picker).contains("Zz Door Hang"));
    EXPECT_EQ(picker.HighlightedCategory(), 1);

    picker.Callback("Custom");
    // Sorted by name, not in the order they were added, and without the deleted one.
    EXPECT_EQ(Shown(picker), QStringList({"Zz Door Hang", "Zz Garage Jog"}));

    // Body weight exercises of other categories join the bodyweight ones.
    picker.Callback("bodyweight");
    EXPECT_TRUE(Shown(picker).contains("Zz Door Hang"));
    EXPECT_FALSE(Shown(picker).contains("Zz Garage Jog"));
    for (int row = 0; row < picker.Rows()->Count(); ++row) {
        const BaseExercise& exercise = *picker.Rows()->At(row)->MyExercise;
        // A row belongs here either by its category or by its use of body weight, and one of the
        // two is enough.
        EXPECT_TRUE(exercise.Category() == u"bodyweight" || exercise.UsesBodyWeight())
            << exercise.DisplayName().toStdString();
    }

    // A filter searches every category, and the word family reaches the jog.
    picker.ChangeFilter("Run");
    // The filter is kept in lower case, whatever was typed.
    EXPECT_EQ(picker.Filter(), "run");
    // The category is still "bodyweight", and the jog is a cardio exercise, so the search has gone
    // beyond the category.
    EXPECT_TRUE(Shown(picker).contains("Zz Garage Jog"));
    EXPECT_GT(picker.Rows()->Count(), 1);
    // Both the upper case and the hyphen are ignored, in line with the table of the first test.
    picker.ChangeFilter("zz door-HANG");
    EXPECT_EQ(Shown(picker), QStringList({"Zz Door Hang"}));
    picker.ClearFilter();
    EXPECT_EQ(picker.FilterText(), "");
    // Clearing the filter restores "bodyweight", the category chosen before the search, and not
    // the full list.
    EXPECT_TRUE(Shown(picker).contains("Zz Door Hang"));
    EXPECT_FALSE(Shown(picker).contains("Zz Garage Jog")) << "back to the category";
}

TEST_F(ExercisePickerTest, SteppingThroughCategoriesWrapsAndMovesTheHighlight)
{
    ExercisePickerWindow& picker = OpenPicker();
    const QStringList categories = picker.Categories();
    // True steps towards the front: from index 1 to 0, and from there round to the last. False
    // steps the other way and wraps from the last to 0.
    picker.ChangeCategory(true);
    EXPECT_EQ(picker.Category(), "All Categories");
    EXPECT_EQ(picker.HighlightedCategory(), 0);
    picker.ChangeCategory(true);
    EXPECT_EQ(picker.Category(), categories.last());
    EXPECT_EQ(picker.HighlightedCategory(), categories.size() - 1);
    picker.ChangeCategory(false);
    EXPECT_EQ(picker.Category(), "All Categories");
    // A scroll position of 1.0 is the top of the list, where a change of category has to start.
    EXPECT_EQ(picker.ScrollPosition(), 1.0);

    picker.SelectCategoryButton(int(categories.indexOf("Cardio")));
    EXPECT_EQ(picker.Category(), "Cardio");
    EXPECT_EQ(picker.HighlightedCategory(), categories.indexOf("Cardio"));

    // The list dialog offers every category and ends on the chosen one.
    picker.PushCategoryList();
    StepFrames(2);
    ListSelectionPopup& list = Top<ListSelectionPopup>();
    // Takes the text from whichever of the two places the popup keeps it in.
    EXPECT_EQ(list.Title().isEmpty() ? list.Message() : list.Title(), "Select Exercise Category");
    EXPECT_EQ(list.Labels(), categories);
    EXPECT_EQ(list.CurrentIndex(), categories.indexOf("Cardio"));
    list.SelectionComplete(QString("bodyweight"));
    StepFrames(2);
    EXPECT_EQ(picker.Category(), "bodyweight");
    EXPECT_EQ(picker.HighlightedCategory(), categories.indexOf("bodyweight"));
    // An empty value, as from a list closed without a choice, leaves the category alone.
    picker.CategorySelected(QVariant());
    EXPECT_EQ(picker.Category(), "bodyweight");
}

TEST_F(ExercisePickerTest, ALetterJumpsToItsFirstRowOrHidesTheBubble)
{
    ExercisePickerWindow& picker = OpenPicker();
    picker.Callback("All Categories");
    picker.SetColumns(2);
    // Kept for the whole test, which returns to this same category after the filter.
    const QStringList names = Shown(picker);
    // The letter is taken from the middle of the list, so it surely has rows and the test depends
    // on no particular name.
    const QString last = names.at(names.size() / 2);
    const QChar letter = last.at(0).toUpper();
    int count = 0;
    while (count < names.size() && !names.at(count).startsWith(letter))
        ++count;
    // Turns the number of rows before the first match into that row's place counted from 1.
    ++count;
    // Rounded up, as a last line with a single row is still a line.
    const int lines = (int(names.size()) + 1) / 2;
    picker.SetAlphabeticalButtonShown(QString(letter));
    // With 9 names in 2 columns there are 5 lines. If the first match is at index 4, count is 5,
    // the line is 5 / 2 = 2 and the position is 1 - 2 / 4 = 0.5. The division of count is a
    // whole-number one on purpose, the other is not.
    EXPECT_DOUBLE_EQ(picker.ScrollPosition(), 1.0 - double(count / 2) / double(lines - 1));
    EXPECT_TRUE(picker.BubbleShown());
    EXPECT_EQ(picker.BubbleLetter(), QString(letter));
    EXPECT_EQ(picker.Letters()->CurrentSelectedCharacter(), letter);

    picker.ChangeFilter("zzzz no such exercise");
    EXPECT_EQ(picker.Rows()->Count(), 0);
    EXPECT_EQ(picker.Letters()->AvailableLetters(), "");
    // Noted after the filter, which may move the list itself, so only the jump is measured.
    const double before = picker.ScrollPosition();
    picker.SetAlphabeticalButtonShown("A");
    EXPECT_FALSE(picker.BubbleShown());
    EXPECT_EQ(picker.ScrollPosition(), before) << "no scroll without a row";

    // After a jump the bubble follows the list once it moves again.
    picker.ClearFilter();
    picker.Callback("All Categories");
    picker.SetAlphabeticalButtonShown("A");
    // Right after a jump the list does not yet drive the bubble, or the jump's own scrolling could
    // replace the letter asked for.
    EXPECT_FALSE(picker.AlphabetScrollActive());
    // Lets the pause after the jump run out before the list reports a movement.
    PassTime(0.5);
    // The second argument is the row the list has reached, and the bubble takes its letter from
    // it.
    picker.ReportScroll(0.5, int(names.indexOf(last)));
    StepFrames(2);
    EXPECT_TRUE(picker.AlphabetScrollActive());
    // The first report switched the following on; this one shows that the letter has changed from
    // "A" to that of the reported row.
    picker.ReportScroll(0.4, int(names.indexOf(last)));
    EXPECT_EQ(picker.BubbleLetter(), QString(letter));
}

TEST_F(ExercisePickerTest, NothingChosenKeepsThePickerOpen)
{
    ExercisePickerWindow& picker = OpenPicker();
    // Nothing is selected, so there is nothing to save and the picker must not close as if it had
    // saved.
    picker.SaveAndClose();
    StepFrames(3);
    EXPECT_EQ(&Top<ExercisePickerWindow>(), &picker);
    // A picker left in its loading state would stay open but be of no use.
    EXPECT_FALSE(picker.IsLoading());
}

TEST_F(ExercisePickerTest, TheSessionTakesTheChoiceNumberedAfterItsExercises)
{
    // The session already holds two exercises, and new ones have to be numbered after them.
    ExerciseLogPtr session = RunSession();
    ExercisePickerWindow& picker = OpenPicker();
    picker.Callback("All Categories");
    const QStringList names = Shown(picker);
    // Chosen in reverse order on purpose: row 3 first and then row 1, to show that the rows and
    // not the taps decide the order.
    Choose(picker, names.at(3));
    Choose(picker, names.at(1));
    picker.SaveAndClose();
    // The picker closes later and not within SaveAndClose, so the busy state can be seen in
    // between.
    EXPECT_TRUE(picker.IsLoading());
    EXPECT_EQ(picker.LoadingMessage, "Saving your exercises...");
    ASSERT_TRUE(RunUntil([] { return !PickerOpen(); }, 2));

    const QStringList ids = session->ExerciseInstanceIDs();
    // Stops here if the number is wrong, as the loop reads the positions 2 and 3.
    ASSERT_EQ(ids.size(), 4);
    // In row order, after the two already there.
    for (int place = 0; place < 2; ++place) {
        const ExerciseInstancePtr instance = Exercises().GetInstance(ids.at(2 + place));
        ASSERT_TRUE(instance);
        // Place 0 gives row 1 and place 1 gives row 3.
        EXPECT_EQ(instance->DisplayName(), names.at(1 + 2 * place));
        EXPECT_EQ(instance->ExerciseOrderIndex(), 2 + place);
        EXPECT_TRUE(QFile::exists(instance->SavePath())) << "made dirty, so kept on the device";
        // Each performed exercise refers to a blueprint, which has to be saved too or the
        // reference would lead nowhere after a restart.
        const ExerciseBlueprintPtr blueprint = Exercises().GetBlueprint(instance->MyBlueprintID());
        ASSERT_TRUE(blueprint);
        EXPECT_TRUE(QFile::exists(blueprint->SavePath()));
    }
}

TEST_F(ExercisePickerTest, AnEditorTakesTheChoiceEvenWhileASessionRuns)
{
    // Runs only to offer a second destination, which the editor must take precedence over.
    ExerciseLogPtr session = RunSession();
    FakeEditor& editor = PushEditor();
    ExercisePickerWindow& picker = OpenPicker(true, &editor);
    EXPECT_EQ(picker.ChangeEditor(), &editor);
    // The text tells the user where the choice will go, so it has to follow the editor and not the
    // session.
    EXPECT_EQ(picker.Destination(), "Add to plan");
    picker.Callback("All Categories");
    const QStringList names = Shown(picker);
    Choose(picker, names.at(0));
    Choose(picker, names.at(5));
    Choose(picker, names.at(9));
    picker.SaveAndClose();
    ASSERT_TRUE(RunUntil([] { return !PickerOpen(); }, 2));

    ASSERT_EQ(editor.Received.size(), 3u);
    for (size_t place = 0; place < 3; ++place) {
        // The places 0, 1 and 2 stand for the rows 0, 5 and 9 chosen above.
        EXPECT_EQ(editor.Received[place]->DisplayName(), names.at(int(place == 0 ? 0 : place == 1 ? 5 : 9)));
        EXPECT_TRUE(QFile::exists(editor.Received[place]->SavePath())) << "offline, each entry is on the device";
    }
    // The session still has the two exercises it began with.
    EXPECT_EQ(session->ExerciseInstanceIDs().size(), 2) << "the session is left alone";
    EXPECT_EQ(&Top<FakeEditor>(), &editor);
}

TEST_F(ExercisePickerTest, TheDescriptionShowsTheExerciseOrHyphens)
{
    ExercisePickerWindow& picker = OpenPicker();
    picker.Callback("All Categories");
    // Holds the exercise itself, so it does not depend on the row staying where it is.
    const BaseExercisePtr first = picker.Rows()->At(0)->MyExercise;
    picker.ShowDescription(0);
    StepFrames(2);
    ExerciseDescriptionPopup& popup = Top<ExerciseDescriptionPopup>();
    EXPECT_EQ(popup.Title(), first->DisplayName());
    EXPECT_EQ(popup.Description(), first->Description());
    // Two empty texts would pass the comparison above, so this makes sure there was something to
    // show.
    EXPECT_FALSE(popup.Description().isEmpty());
    EXPECT_FALSE(popup.Icon().isEmpty());
    popup.PopFromStack();
    StepFrames(2);

    // A custom exercise made without a description gets a line of hyphens instead of an empty
    // space.
    Bar().ShowExerciseDescription(AddCustom("Zz Plain", "Back"));
    StepFrames(2);
    EXPECT_EQ(Top<ExerciseDescriptionPopup>().Description(), "-------------");
    Top<ExerciseDescriptionPopup>().PopFromStack();
    StepFrames(2);

    Bar().ShowExerciseDescription(nullptr);
    StepFrames(2);
    // With null the picker stays on top, as no popup is pushed.
    EXPECT_EQ(&Top<ExercisePickerWindow>(), &picker) << "no exercise opens nothing";
}

} // namespace

namespace {

class ExercisePickerWindowTest : public PickerFixture {};

// Works through the window by its visible texts, where the tests above call the picker's methods.
// It covers the path from the search field to the button that saves.
TEST_F(ExercisePickerWindowTest, SearchingAndTappingInTheWindowAddsToThePlan)
{
    // The window is opened before any screen is pushed, at the size of a phone in portrait format.
    Driver& window = OpenWindow({390, 844});
    FakeEditor& editor = PushEditor();
    OpenPicker(true, &editor);
    window.Tap("Search exercises");
    window.Type("jog");
    // The filter and the list need a few frames to follow the typed text.
    StepFrames(3);
    EXPECT_TRUE(window.Sees("Treadmill Run"));
    EXPECT_FALSE(window.Has("Barbell Row"));
    window.Tap("Treadmill Run");
    StepFrames(2);
    // The button shows the destination and the number chosen, so its text changes with each
    // selection.
    EXPECT_TRUE(window.Sees("Add to plan (1)"));
    window.Tap("Add to plan (1)");
    ASSERT_TRUE(RunUntil([] { return !PickerOpen(); }, 3));
    ASSERT_EQ(editor.Received.size(), 1u);
    EXPECT_EQ(editor.Received[0]->DisplayName(), "Treadmill Run");
}

} // namespace

namespace {

/// Online, through a proxy that can keep the server from answering.
class OnlinePickerTest : public PickerFixture {
protected:
    // Replaces the set-up of the base class: the editor is registered and the proxy's address set
    // before the app starts, since the start is what connects to the server.
    void SetUp() override
    {
        RegisterFakeEditor();
        m_serverUrl = m_proxy.Url();
        StartVormackOnline();
    }
    // Passes everything through until a test spoils a request.
    FaultyProxy m_proxy;
};

TEST_F(OnlinePickerTest, EntriesAreRegisteredBeforeThePickerCloses)
{
    FakeEditor& editor = PushEditor();
    ExercisePickerWindow& picker = OpenPicker(true, &editor);
    picker.Callback("All Categories");
    Choose(picker, Shown(picker).at(2));
    Choose(picker, Shown(picker).at(4));
    picker.SaveAndClose();
    // With a server that answers, the picker closes only after the entries are registered, which
    // the loop below relies on.
    ASSERT_TRUE(RunUntil([] { return !PickerOpen(); }, 5));
    ASSERT_EQ(editor.Received.size(), 2u);
    for (const ExerciseBlueprintPtr& blueprint : editor.Received)
        EXPECT_TRUE(blueprint->Registered());
}

TEST_F(OnlinePickerTest, AHangingBackendHoldsThePickerForFiveSecondsAtMost)
{
    FakeEditor& editor = PushEditor();
    ExercisePickerWindow& picker = OpenPicker(true, &editor);
    // Only the creation of entries hangs; the start and other requests are not affected. It has to
    // be in place before the picker saves.
    m_proxy.Spoil(FaultyProxy::Hang, "POST", "classes/ExerciseBlueprint");
    picker.Callback("All Categories");
    Choose(picker, Shown(picker).at(2));
    Choose(picker, Shown(picker).at(4));
    picker.SaveAndClose();
    // The wait is expected to fail here: after four seconds the picker must still be open.
    EXPECT_FALSE(RunUntil([] { return !PickerOpen(); }, 4)) << "the picker waits for the backend";
    // The editor already has its entries, so the wait holds up only the closing and not the
    // choice.
    EXPECT_EQ(editor.Received.size(), 2u) << "every entry is handed over before the wait";
    // Four seconds have passed, so with these 1.5 the limit of five falls inside the second wait.
    ASSERT_TRUE(RunUntil([] { return !PickerOpen(); }, 1.5));
    for (const ExerciseBlueprintPtr& blueprint : editor.Received) {
        // The server never answered, so the entries are unregistered, but the choice is not lost
        // because each has its file.
        EXPECT_FALSE(blueprint->Registered());
        EXPECT_TRUE(QFile::exists(blueprint->SavePath())) << "left on the device for the record layer";
    }
    // Ends the hang first and then lets go of the held requests, so that none is left waiting when
    // the fixture is torn down.
    m_proxy.Heal();
    m_proxy.Release();
}

} // namespace
