/*
 * Walks the wizard that creates a user's own exercise, from the record it starts with to the saved
 * file. The wizard works on one CreatedExercise, which its goal controls, number dialogs and icon
 * picker change directly, while nothing reaches the database or the device until the last page is
 * confirmed. Going back from the first page gives the record up. The chosen type decides which
 * pages there are, and the online test adds a server that refuses the new record.
 */
#include "vormack/custom/CustomFixture.h"

namespace {

class CustomExerciseWizardTest : public CustomFixture {};

TEST_F(CustomExerciseWizardTest, StartsAsABodyWeightExerciseWithTheDefaultGoalsAndCancelStoresNothing)
{
    StartVormack();
    CustomExerciseWizard& wizard = OpenWizard();
    const CustomExercisePtr made = wizard.CreatedExercise();
    EXPECT_EQ(made->DisplayName(), "Custom Exercise");
    // Without a choice the icon is the first sprite of the atlas, and Group holds its name.
    EXPECT_EQ(made->Group(), IconManager::Instance->GetSpritesByGroup("ExerciseAtlas").front().Name());
    // Weights are in pounds and distances in miles, the units of the record whatever the user
    // prefers.
    EXPECT_EQ(std::tuple(made->GoalSets(), made->GoalReps(), made->GoalWeight(), made->GoalDistance(),
                         made->GoalMinutes(), made->GoalIntensity()),
              std::tuple(3, 5, 45.f, 1.f, 10.f, 1.f));
    EXPECT_EQ(std::tuple(made->Category(), made->UsesBodyWeight()), std::tuple(QString("RepsAndSets"), true))
        << "the type marked at the start is the record's";
    EXPECT_EQ(wizard.TypeSelected(), int(ExerciseType::BodyWeight));
    EXPECT_EQ(wizard.Pages(), QStringList({"SelectIconPage", "SelectExerciseTypePage", "ChangeNamePage", "EditRepsPage",
                                           "StrengthWeightSummary"}));
    EXPECT_EQ(wizard.property("backText").toString(), "Cancel");
    EXPECT_EQ(wizard.property("nextText").toString(), "Next");

    wizard.Next();
    EXPECT_EQ(wizard.property("backText").toString(), "Back");
    wizard.Back();
    wizard.Back();
    StepFrames(2);
    EXPECT_FALSE(qobject_cast<CustomExerciseWizard*>(Bar().CurrentState()));
    EXPECT_TRUE(Exercises().CustomExercises().empty());
    EXPECT_FALSE(QFile::exists(made->SavePath()));
}

TEST_F(CustomExerciseWizardTest, TheTypeDecidesThePagesAndTheRecordWhileGoalsOfEveryKindStay)
{
    StartVormack();
    CustomExerciseWizard& wizard = OpenWizard();
    const CustomExercisePtr made = wizard.CreatedExercise();
    wizard.Next();
    // Set while the type is body weight, though minutes have no page there, so that the loop can
    // show that a change of type drops neither value.
    wizard.GoalControl("Reps")->SetValue(12);
    wizard.GoalControl("Time")->SetValue(25);

    struct Case {
        ExerciseType type;
        qsizetype pages;
        const char* last;
        const char* category;
        bool bodyWeight;
        bool liftsWeight = false;
    };
    // Cardio after body weight is no longer of body weight.
    for (const Case& test : {Case{ExerciseType::Cardio, 7, "CardioSummary", "Cardio", false},
                             Case{ExerciseType::Strenght, 6, "StrengthWeightSummary", "RepsAndSets", false, true},
                             Case{ExerciseType::BodyWeight, 5, "StrengthWeightSummary", "RepsAndSets", true},
                             Case{ExerciseType::Cardio, 7, "CardioSummary", "Cardio", false}}) {
        // The cases share one wizard, so each change starts from the type before it, and the body
        // weight flag must be cleared again, not just left at its default.
        wizard.SetExerciseType(int(test.type));
        EXPECT_EQ(wizard.Pages().size(), test.pages) << test.last;
        EXPECT_EQ(wizard.Pages().last(), test.last);
        EXPECT_EQ(wizard.CurrentPage(), 1) << "the type page stays";
        EXPECT_EQ(std::tuple(made->Category(), made->UsesBodyWeight(), wizard.LiftsWeight()),
                  std::tuple(QString(test.category), test.bodyWeight, test.liftsWeight));
        EXPECT_EQ(std::tuple(made->GoalReps(), made->GoalMinutes()), std::tuple(12, 25.f));
    }
    while (wizard.CurrentPage() < wizard.Pages().size() - 1)
        wizard.Next();
    EXPECT_EQ(wizard.property("nextText").toString(), "Save");
    EXPECT_EQ(wizard.property("minutesText").toString(), "25");
}

TEST_F(CustomExerciseWizardTest, SavedOfflineTheExerciseIsInTheDatabaseAndThePickerAndSurvivesARestart)
{
    StartVormack();
    CustomExerciseWizard& wizard = OpenWizard();
    bool finished = false;
    // Connected before saving, because the wizard is gone from the top of the stack when Save
    // returns.
    QObject::connect(&wizard, &CustomExerciseWizard::finishedSetup, [&finished] { finished = true; });
    wizard.SetExerciseName("");
    wizard.SetExerciseName("Door Hang");
    ASSERT_TRUE(Save(wizard));
    EXPECT_TRUE(finished);
    const CustomExercisePtr saved = Named("Door Hang");
    ASSERT_TRUE(saved);
    EXPECT_EQ(std::tuple(saved->Category(), saved->UsesBodyWeight()), std::tuple(QString("RepsAndSets"), true))
        << "untouched, the type is body weight";
    EXPECT_EQ(ExerciseTypeOf(saved.get()), ExerciseType::BodyWeight);
    EXPECT_TRUE(QFile::exists(saved->SavePath()));
    // The comparison is by pointer, so the picker's list must hold the very same object.
    const std::vector<BaseExercisePtr> offered = Exercises().Exercises();
    EXPECT_TRUE(std::ranges::find(offered, saved) != offered.end());

    RelaunchVormack(false);
    ASSERT_TRUE(Named("Door Hang"));
    EXPECT_TRUE(Named("Door Hang")->UsesBodyWeight());
    EXPECT_FALSE(Named("Door Hang")->IsDeleted());
}

TEST_F(CustomExerciseWizardTest, AnEmptyNameIsStoredAsTyped)
{
    StartVormack();
    CustomExerciseWizard& wizard = OpenWizard();
    wizard.SetExerciseName("");
    EXPECT_EQ(wizard.ExerciseName(), "");
    ASSERT_TRUE(Save(wizard));
    // Found by position, because the empty name is what is under test; the default "Custom
    // Exercise" must not come back.
    ASSERT_EQ(Exercises().CustomExercises().size(), 1u);
    EXPECT_EQ(Exercises().CustomExercises().front()->DisplayName(), "");
}

TEST_F(CustomExerciseWizardTest, AMetricUserStartsFromOneKilometreAndTypesInKilograms)
{
    StartVormack();
    // The unit is set before the wizard opens, since the record already has its start values once
    // it is open.
    LocalUser::Instance->SetUsesMetric(true);
    CustomExerciseWizard& wizard = OpenWizard();
    const CustomExercisePtr made = wizard.CreatedExercise();
    // The start values are round in the user's unit: 1 km is 0.621371 miles, and 45 kg are 99.208
    // lbs, kept as 99.2.
    EXPECT_NEAR(made->GoalDistance(), 0.621371f, 1e-5);
    EXPECT_FLOAT_EQ(made->GoalWeight(), 99.2f);
    EXPECT_EQ(wizard.property("weightUnit").toString(), "(In KG)");
    EXPECT_EQ(wizard.property("distanceUnit").toString(), "(In KM)");

    wizard.ChangeExerciseValue("Weight");
    StepFrames(2);
    EXPECT_EQ(Top<NumberPopupText>().Message(), "Exercise Weight");
    EXPECT_EQ(Top<NumberPopupText>().Label(), "KG");
    EXPECT_EQ(Top<NumberPopupText>().Title(), "Enter Amount");
    Enter("20");
    EXPECT_FLOAT_EQ(made->GoalWeight(), 44.1f);
    EXPECT_FLOAT_EQ(wizard.GoalControl("Weight")->Value(), 20);

    wizard.ChangeExerciseValue("Distance");
    StepFrames(2);
    EXPECT_EQ(Top<NumberPopupText>().Label(), "KM");
    Enter("5");
    // Distances are not rounded to tenths here: 5 km stay 3.1069 miles, unlike the 3.1 the list of
    // exercises stores.
    EXPECT_NEAR(made->GoalDistance(), 3.106855f, 1e-4);
    EXPECT_EQ(wizard.property("distanceText").toString(), "5");

    // Whole numbers, halves up, within the dialog's bounds.
    wizard.ChangeExerciseValue("Sets");
    StepFrames(2);
    EXPECT_TRUE(Top<NumberPopupText>().IsInteger);
    EXPECT_EQ(Top<NumberPopupText>().Min, 1);
    // 0 lies below Min, so the answer is raised to 1.
    Enter("0");
    EXPECT_EQ(made->GoalSets(), 1);

    // Another kind asks all the same and changes nothing.
    wizard.ChangeExerciseValue("Speed");
    StepFrames(2);
    EXPECT_EQ(Top<NumberPopupText>().Message(), "");
    Enter("7");
    EXPECT_EQ(made->GoalSets(), 1);
    EXPECT_TRUE(qobject_cast<CustomExerciseWizard*>(Bar().CurrentState()));
}

TEST_F(CustomExerciseWizardTest, APickedIconBecomesTheGroup)
{
    StartVormack();
    CustomExerciseWizard& wizard = OpenWizard();
    wizard.SetupExerciseIcon();
    StepFrames(2);
    IconPickerWindow& picker = Top<IconPickerWindow>();
    ASSERT_GT(picker.IconCount(), 3);
    EXPECT_EQ(picker.IconGroupName, "ExerciseAtlas");
    // Icons count from 0, so 2 is the third; its name is read before the tap, while the picker is
    // surely open.
    const QString third = picker.IconName(2);
    picker.Tapped(2);
    StepFrames(2);
    EXPECT_EQ(wizard.CreatedExercise()->Group(), third);
    EXPECT_EQ(wizard.Icon(), IconManager::Instance->GetSpriteByName(third).Url());
}

/// Online, through a proxy that can keep the server from answering.
class OnlineWizardTest : public CustomFixture {
protected:
    void SetUp() override
    {
        // The app takes the proxy for its server, so the address has to be there before the start.
        m_serverUrl = m_proxy.Url();
        StartVormackOnline();
    }
    FaultyProxy m_proxy;
};

TEST_F(OnlineWizardTest, ARefusedRegistrationEndsTheSaveWithTheExerciseKeptForLater)
{
    CustomExerciseWizard& first = OpenWizard();
    first.SetExerciseName("Sent");
    ASSERT_TRUE(Save(first));
    EXPECT_TRUE(Named("Sent")->Registered());

    // Refuses just the upload of new exercises; the first save above has already shown that it
    // works otherwise.
    m_proxy.Spoil(FaultyProxy::ServerError, "POST", "classes/CustomExercise");
    CustomExerciseWizard& second = OpenWizard();
    second.SetExerciseName("Kept");
    ASSERT_TRUE(Save(second, 15)) << "the wizard does not wait for ever";
    const CustomExercisePtr kept = Named("Kept");
    ASSERT_TRUE(kept);
    // A closed wizard is no proof of an upload: the exercise is on the device but not registered.
    EXPECT_FALSE(kept->Registered());
    EXPECT_TRUE(QFile::exists(kept->SavePath()));
    m_proxy.Heal();
}

} // namespace
