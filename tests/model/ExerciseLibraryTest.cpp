#include "backend/records/RecordFile.h"
#include "backend/records/SaveableSyncObject.h"
#include "backend/services/IconManager.h"
#include "base/Files.h"
#include "base/Json.h"
#include "support/ModelSandbox.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

/// One packed exercise as its file holds it, read without the exercise records so that the data is checked on its own.
struct Seed {
    QString file;
    SyncObject::FieldMap fields;

    template <class T>
    const T* If(const QString& key) const
    {
        const FieldValue* value = fields.Find(key);
        return value ? value->If<T>() : nullptr;
    }
    QString Text(const QString& key) const { return If<QString>(key) ? *If<QString>(key) : QString(); }
    std::optional<bool> Flag(const QString& key) const
    {
        return If<bool>(key) ? std::optional(*If<bool>(key)) : std::nullopt;
    }
};

/// The record layer alone, under the class name that the library is kept under.
class SeedRecord : public SaveableSyncObject {
public:
    QString ServerClassName() const override { return "BaseExercise"; }
};

std::vector<Seed> ReadSeeds()
{
    std::vector<Seed> seeds;
    for (const QString& path : Files::List(":/exercises")) {
        const QByteArray bytes = Files::Read(path).value_or(QByteArray());
        EXPECT_TRUE(ParseJson(bytes)) << path.toStdString() << " is no JSON";
        const auto fields = RecordFile::Read(bytes);
        EXPECT_TRUE(fields) << path.toStdString() << " is no record file";
        if (!fields)
            continue;
        seeds.push_back({QFileInfo(path).fileName(), *fields});

        // The database reads a seed as its own record, whose file would be named by its id inside its class folder.
        SeedRecord record;
        EXPECT_TRUE(record.LoadText(bytes));
        EXPECT_EQ(record.Filename(), record.UniqueID() + ".json");
        EXPECT_TRUE(record.SavePath().endsWith("/BaseExercise/" + record.UniqueID() + ".json")) << path.toStdString();
    }
    return seeds;
}

/// The picture that the exercise records find under a name that they squeezed.
bool HasPicture(const QString& name)
{
    Sprite sprite;
    return IconManager::Instance->GetSpriteByName(name, sprite) && !sprite.Texture().isNull();
}

} // namespace

using ExerciseLibraryTest = ModelSandbox;

TEST_F(ExerciseLibraryTest, EverySeedIsAWholeRecordWithItsOwnNameAndPicture)
{
    StartOffline();
    const QSet<QString> categories{"Cardio", "bodyweight", "Arms", "Back",     "Chest",
                                   "Core",   "Full Body",  "Legs", "Shoulders"};
    const QRegularExpression guid("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");

    const std::vector<Seed> seeds = ReadSeeds();
    QSet<QString> ids, names;
    for (const Seed& seed : seeds) {
        SCOPED_TRACE(seed.file.toStdString());
        const QString id = seed.Text("UniqueID");
        EXPECT_TRUE(guid.match(id).hasMatch());
        EXPECT_EQ(seed.file, id + ".json");
        EXPECT_EQ(seed.Text("LocalFilename"), id);
        EXPECT_TRUE(seed.If<QString>("StoredServerID"));
        EXPECT_EQ(seed.Text("StoredServerID"), "") << "a seed is no backend object";
        EXPECT_TRUE(seed.If<DateTime>("LastSavedUTC"));
        EXPECT_FALSE(ids.contains(id));
        ids.insert(id);

        const QString name = seed.Text("DisplayName");
        EXPECT_FALSE(name.trimmed().isEmpty());
        EXPECT_FALSE(names.contains(name.toLower())) << name.toStdString() << " is there twice";
        names.insert(name.toLower());
        EXPECT_TRUE(categories.contains(seed.Text("Category"))) << seed.Text("Category").toStdString();
        EXPECT_FALSE(seed.Text("Group").isEmpty());
        EXPECT_GE(seed.Text("Description").size(), 40) << "a description says how";
        for (const char* flag : {"UseDistance", "UsesBodyWeight", "BasicExercise"})
            EXPECT_TRUE(seed.Flag(flag)) << flag;

        // The records try the priority icon first and then the group, both lower-cased, the group without blanks.
        EXPECT_TRUE(HasPicture(seed.Text("PriorityIcon").toLower())) << seed.Text("PriorityIcon").toStdString();
        EXPECT_TRUE(HasPicture(seed.Text("Group").toLower().remove(u' '))) << seed.Text("Group").toStdString();
    }
    EXPECT_GE(seeds.size(), 140u);
}

TEST_F(ExerciseLibraryTest, OffersWhatThePickerTheCaloriesAndThePlateCalculatorLookFor)
{
    StartOffline();
    const std::vector<Seed> seeds = ReadSeeds();
    int basics = 0, distanceCardio = 0, timedCardio = 0, bodyweight = 0;
    QSet<QChar> letters;
    QStringList names;
    for (const Seed& seed : seeds) {
        const QString name = seed.Text("DisplayName");
        const bool cardio = seed.Text("Category") == "Cardio";
        names.append(name);
        letters.insert(name.front().toUpper());
        basics += seed.Flag("BasicExercise").value_or(false);
        distanceCardio += cardio && seed.Flag("UseDistance").value_or(false);
        timedCardio += cardio && !seed.Flag("UseDistance").value_or(true);
        bodyweight += seed.Text("Category") == "bodyweight";
        if (seed.Text("Category") == "bodyweight") {
            EXPECT_TRUE(seed.Flag("UsesBodyWeight").value_or(false)) << name.toStdString();
        }
        if (!cardio) {
            EXPECT_FALSE(seed.Flag("UseDistance").value_or(true)) << name.toStdString() << " is no distance";
        }
    }
    EXPECT_GE(basics, 10);
    EXPECT_LE(basics, 30) << "the basics are what the picker opens on, not the whole library";
    EXPECT_GE(distanceCardio, 5);
    EXPECT_GE(timedCardio, 5);
    EXPECT_GE(bodyweight, 5);
    EXPECT_GE(letters.size(), 23);
    // The calorie estimate adds to cardio named with these words, in this case; the plate calculator opens for the
    // last two in any case; the picker's filter takes jogging and running as one.
    for (const char* word : {"Running", "Sprint", "Jump", " Run", "Jog", "Barbell", "Deadlift"})
        EXPECT_FALSE(names.filter(word, Qt::CaseSensitive).isEmpty()) << word;

    // The custom exercise wizard starts on the first picture of the group, and every picture of it can be shown.
    const QList<Sprite> atlas = IconManager::Instance->GetSpritesByGroup("ExerciseAtlas");
    ASSERT_GE(atlas.size(), 20);
    EXPECT_EQ(atlas.front().Name(), "weightlifting");
    for (const Sprite& sprite : atlas)
        EXPECT_FALSE(sprite.Texture().isNull()) << sprite.Name().toStdString();
    EXPECT_TRUE(HasPicture("jumping")) << "the picture of last resort";
}
