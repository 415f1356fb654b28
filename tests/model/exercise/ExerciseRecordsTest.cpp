/*
 * Checks the exercise records themselves: their defaults, the type derived from their fields, the
 * compact text form, copies, sort order, icon lookup and the file they are saved to. Most tests
 * fill a record through its setters, pass it through one operation such as Serialize, Clone or
 * Save, and compare the result with the source. Library exercises and the user's own share these
 * operations but differ in privacy and in where their goals are kept, so several tests set the two
 * side by side.
 */
#include "backend/records/RecordFile.h"
#include "backend/services/IconManager.h"
#include "base/AppInfo.h"
#include "base/Files.h"
#include "model/diary/BinaryNode.h"
#include "model/exercise/ExerciseSandbox.h"

#include <QDir>
#include <QFileInfo>

using ExerciseRecordsTest = ExerciseSandbox;

TEST_F(ExerciseRecordsTest, NewExercisesReadTheirDefaultsAndOnlyLibraryOnesArePublic)
{
    StartOffline();
    const BaseExercise library;
    EXPECT_EQ(std::tuple(library.UseDistance(), library.UsesBodyWeight(), library.BasicExercise(),
                         library.DisplayName(), library.Category(), library.Group(), library.Description()),
              std::tuple(true, false, false, QString(), QString(), QString(), QString()));
    // The goal of 1 for distance goes with UseDistance being true by default; a timed exercise
    // reads 0 instead, as the tests below show. An InstanceID of -1 means that no number was
    // given.
    EXPECT_EQ(std::tuple(library.GoalSets(), library.GoalReps(), library.GoalWeight(), library.GoalDistance(),
                         library.GoalMinutes(), library.GoalIntensity(), library.GoalIncrement, library.InstanceID),
              std::tuple(3, 5, 45.0f, 1.0f, 10.0f, 1.0f, 5, -1));
    EXPECT_FALSE(library.IsPrivate());

    const CustomExercise own;
    EXPECT_TRUE(own.IsPrivate());
    EXPECT_EQ(std::tuple(own.GoalSets(), own.GoalReps(), own.GoalWeight(), own.GoalDistance(), own.GoalMinutes(),
                         own.GoalIntensity(), own.IsDeleted()),
              std::tuple(3, 5, 45.0f, 1.0f, 10.0f, 1.0f, false));
    // The goals of the user's own exercise are fields of its record.
    EXPECT_TRUE(own.SyncData().Contains("GoalWeight"));

    // The types are set one after another on the same object, so each call must replace what the
    // one before left behind. A body weight mark that stayed on, for example, could spoil the next
    // answer.
    CustomExercise chosen;
    chosen.SetExerciseType(ExerciseType::BodyWeight);
    EXPECT_EQ(ExerciseTypeOf(&chosen), ExerciseType::BodyWeight);
    chosen.SetExerciseType(ExerciseType::Strenght);
    EXPECT_EQ(std::tuple(chosen.Category(), ExerciseTypeOf(&chosen)),
              std::tuple(QString("RepsAndSets"), ExerciseType::Strenght));
    chosen.SetExerciseType(ExerciseType::Cardio);
    EXPECT_EQ(ExerciseTypeOf(&chosen), ExerciseType::Cardio);
    // Null is a permitted argument and has an answer of its own.
    EXPECT_EQ(ExerciseTypeOf(nullptr), ExerciseType::NON);
}

TEST_F(ExerciseRecordsTest, TheStoredFormHoldsSevenKeysAndReadsBack)
{
    StartOffline();
    // The values differ from the defaults, such as UseDistance false and InstanceID 7 rather than
    // -1, so a field lost on the way shows up as its default.
    BaseExercise rowing;
    rowing.SetDisplayName("Rowing Machine");
    rowing.SetCategory("Cardio");
    rowing.SetUseDistance(false);
    rowing.SetGroup("Rowing");
    rowing.SetBasicExercise(true);
    rowing.SetDescription("Pull with the legs first.");
    rowing.SetPriorityIcon("oar");
    rowing.SetUsesBodyWeight(true);
    rowing.InstanceID = 7;

    const QString form = rowing.Serialize();
    const std::optional<BinaryNode> node = BinaryNode::FromBase64(form);
    ASSERT_TRUE(node && node->IsObject());
    // Lists are compared, so the order of the keys counts as well. A renamed key would leave its
    // field unread in forms written earlier.
    EXPECT_EQ(node->Keys(),
              QStringList({"ID", "InstanceID", "DisplayName", "Cateogry", "UseDistance", "Group", "BasicExercise"}));
    EXPECT_EQ((*node)[u"Cateogry"].AsText(), "Cardio");

    const BaseExercisePtr back = BaseExercise::DeSerialize(form);
    EXPECT_EQ(
        std::tuple(back->UniqueID(), back->InstanceID, back->DisplayName(), back->Category(), back->UseDistance(),
                   back->Group(), back->BasicExercise()),
        std::tuple(rowing.UniqueID(), 7, QString("Rowing Machine"), QString("Cardio"), false, QString("Rowing"), true));
    // What the form leaves out reads as new, and a timed exercise has no distance to reach.
    EXPECT_EQ(std::tuple(back->Description(), back->PriorityIcon(), back->UsesBodyWeight(), back->GoalDistance()),
              std::tuple(QString(), QString(), false, 0.0f));

    // The three inputs fail at different steps: text that does not decode, no text, and a
    // well-formed node that is a plain text rather than an object. All of them give a new blank
    // exercise and not null, so callers need no null check for damaged text.
    for (const QString& damaged : {QString("not base64 at all"), QString(), BinaryNode("text").ToBase64()}) {
        const BaseExercisePtr blank = BaseExercise::DeSerialize(damaged);
        ASSERT_NE(blank, nullptr);
        EXPECT_EQ(std::tuple(blank->DisplayName(), blank->UseDistance()), std::tuple(QString(), true));
    }
}

TEST_F(ExerciseRecordsTest, CopiesKeepTheSourcesIdentityAndReadItsTexts)
{
    StartOffline();
    const BaseExercisePtr run = StoreLibraryExercise("Treadmill Run", "Cardio", true);
    const BaseExercisePtr plank = StoreLibraryExercise("Plank", "Core", false);

    // The clone gets its distance goal from the source's UseDistance: 1 for the run, 0 for the
    // plank.
    const BaseExercisePtr runCopy = run->Clone();
    EXPECT_EQ(runCopy->GoalDistance(), 1);
    EXPECT_EQ(plank->Clone()->GoalDistance(), 0);
    // A copy shares the id of its source and counts as equal to it, so the two must hash alike or
    // hashed containers would treat them as different.
    EXPECT_EQ(runCopy->UniqueID(), run->UniqueID());
    EXPECT_TRUE(runCopy->Equals(*run));
    EXPECT_EQ(runCopy->GetHashCode(), run->GetHashCode());

    // A weight of 0 stands for none given and leaves the default of 45, while the 60 below is
    // taken as it is.
    EXPECT_EQ(plank->CloneWeight(5, 4, 8, 0)->GoalWeight(), 45);
    const BaseExercisePtr heavier = plank->CloneWeight(2, 4, 8, 60);
    EXPECT_EQ(std::tuple(heavier->GoalIncrement, heavier->GoalSets(), heavier->GoalReps(), heavier->GoalWeight()),
              std::tuple(2, 4, 8, 60.0f));
    // The arguments are the distance and then the minutes.
    const BaseExercisePtr longer = run->CloneCardio(2.5f, 30);
    EXPECT_EQ(std::tuple(longer->GoalDistance(), longer->GoalMinutes()), std::tuple(2.5f, 30.0f));

    // The parent wins while the copy has one.
    run->SetDisplayName("Treadmill Jog");
    // The copy's own name is set but not read. Since the source was renamed after the copy was
    // made, the copy must be asking its source each time and not holding the text from the moment
    // of cloning.
    runCopy->SetDisplayName("Something Else");
    EXPECT_EQ(runCopy->DisplayName(), "Treadmill Jog");
    EXPECT_FALSE(Exercises().HasObject(QString()));
    // Copies do not enter the database: the run and the plank are still the only two objects.
    EXPECT_EQ(Exercises().Count(), 2);
}

TEST_F(ExerciseRecordsTest, LibraryAndOwnExercisesSortTogetherByName)
{
    StartOffline();
    // The exercises are added out of order, so the sorted list below cannot come from the order of
    // adding.
    StoreLibraryExercise("squat");
    auto own =
        std::make_shared<CustomExercise>("Arm Circles", "RepsAndSets", false, true, 3, 10, 0, 0, 0, 0, "", "arms");
    own->SetDirty(true);
    Exercises().AddObject(own);
    StoreLibraryExercise("Bench Press");

    QStringList names;
    for (const BaseExercisePtr& exercise : Exercises().Exercises())
        names << exercise->DisplayName();
    EXPECT_EQ(names, QStringList({"Arm Circles", "Bench Press", "squat"}));
    // An exercise sorts before null, which keeps missing ones at the end.
    EXPECT_EQ(own->CompareTo(nullptr), -1);
    // An exercise without a name comes before a named one.
    EXPECT_EQ(BaseExercise().CompareTo(own.get()), -1);
}

TEST_F(ExerciseRecordsTest, AnIconIsLookedForUnderThePriorityNameGroupAndThenJumping)
{
    StartOffline();
    IconManager& icons = *IconManager::Instance;
    const Sprite byName = Sprite::BuiltIn("bench-press-icon");
    const Sprite byGroup = Sprite::BuiltIn("chest-icon");
    const Sprite fallback = Sprite::BuiltIn("jumping-icon");
    // Sprites are registered under lower-case names without spaces. The lookup has to bring
    // \"Bench Press\" to benchpress and \"Chest Day\" to chestday before it can match.
    icons.AddSprite("benchpress", byName);
    icons.AddSprite("chestday", byGroup);
    icons.AddSprite("jumping", fallback);

    BaseExercise exercise;
    exercise.SetDisplayName("Bench Press");
    exercise.SetGroup("Chest Day");
    int updates = 0;
    // The listener is added before the sprite is first asked for, and counts a call only if the
    // sender is this very object and not a copy.
    exercise.OnUpdated(Scene(), [&](BaseExercise& sender) { updates += &sender == &exercise; });
    EXPECT_EQ(exercise.GetSprite(), byName);
    EXPECT_EQ(updates, 1);

    // No sprite has this name, so the lookup moves on to the group. LoadIcon is called to repeat
    // the lookup after the change.
    exercise.SetDisplayName("Incline Press");
    exercise.LoadIcon();
    EXPECT_EQ(exercise.GetSprite(), byGroup);
    exercise.SetGroup("Nothing Known");
    exercise.LoadIcon();
    EXPECT_EQ(exercise.GetSprite(), fallback);
    // By now neither the name nor the group has a sprite, so the chest icon can come only from the
    // priority name, which is matched without regard to case.
    exercise.SetPriorityIcon("ChestDay");
    exercise.LoadIcon();
    EXPECT_EQ(exercise.GetSprite(), byGroup);
}

TEST_F(ExerciseRecordsTest, ARecordNamesAFileOnlyInsideItsClassFolder)
{
    StartOffline();
    // As a damaged packed seed or a downloaded record would carry them.
    SyncObject::FieldMap fields;
    // Both the id and the stored file name lead out of the folder, as either could be used to
    // build the path.
    fields.Set("UniqueID", "../../escaped");
    fields.Set("LocalFilename", "../../../escaped.json");
    fields.Set("DisplayName", "Hostile");
    for (const auto& make : std::vector<std::function<BaseExercisePtr()>>{
             [] { return std::make_shared<BaseExercise>(); }, [] { return std::make_shared<ExerciseInstance>(); }}) {
        const BaseExercisePtr record = make();
        // The fields pass through the text of a record file, so they are read by the same code as
        // a stored record.
        ASSERT_TRUE(record->LoadText(RecordFile::Write(fields)));
        ASSERT_TRUE(record->Save());
        const QFileInfo file(record->SavePath());
        EXPECT_TRUE(file.exists());
        // The file must lie directly in the class folder; a place above or below it fails too.
        EXPECT_EQ(file.absoluteDir().path(), QDir(record->SaveDirectory()).absolutePath());
        // The path is checked again after a change of id, since a record that has already been
        // saved may be renamed.
        record->SetUniqueID("../moved");
        ASSERT_TRUE(record->Save());
        EXPECT_EQ(QFileInfo(record->SavePath()).absoluteDir().path(), QDir(record->SaveDirectory()).absolutePath());
    }
    // These are the places the names would have reached. From a class folder inside the data
    // folder, ../../escaped ends beside the data folder and ../moved ends in it.
    EXPECT_FALSE(QFileInfo::exists(AppInfo::DataPath("escaped.json")));
    EXPECT_FALSE(QFileInfo::exists(AppInfo::DataPath("../escaped.json")));
    EXPECT_FALSE(QFileInfo::exists(AppInfo::DataPath("moved.json")));
}
