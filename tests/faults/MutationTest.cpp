/*
 * Damages what the app reads, be it files, stored diary entries, server replies or the schedule,
 * then starts the app and walks through its main screens. The fixture supplies the parts:
 * WriteDiary fills the device and notes one day in m_spared, Mutated and MutatedFields do the
 * damage, LookAround does the walk and ExpectSparedDay compares the noted day with the diary. The
 * damage is drawn from the seeded generator of the base class, so an added or moved draw changes
 * all the damage after it.
 */
#include "backend/account/FitnessUser.h"
#include "base/AppInfo.h"
#include "base/Files.h"
#include "base/Json.h"
#include "coaching/records/CoachingManagers.h"
#include "faults/FaultSandbox.h"
#include "faults/Holdings.h"
#include "foodgrid/FoodGrid.h"
#include "foodgrid/search/GridSearch.h"
#include "foodgrid/tiles/GridTiles.h"
#include "ildrun/navigation/IldrunToolbar.h"
#include "model/diary/FastLogManager.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/exercise/ExerciseLogManager.h"
#include "model/food/CustomFood.h"
#include "model/food/FoodDatabase.h"
#include "model/food/Meal.h"
#include "model/user/FriendStatus.h"
#include "pictures/PictureTools.h"
#include "shell/startup/QuickStart.h"
#include "support/FaultyProxy.h"
#include "ui/stack/UIManager.h"
#include "vormack/navigation/VormackToolbar.h"

#include <QDirIterator>

namespace {

class Mutations : public FaultSandbox {
protected:
    /// Damage to the bytes, or a well-formed value of the wrong kind or size.
    QByteArray Mutated(QByteArray bytes)
    {
        // The first alternative finds text between a ">" and the next quote and captures nothing.
        // The second finds a JSON value after a colon and captures it as group 1, which later
        // tells which list the replacement comes from: {"a":12} can become {"a":null}.
        static const QRegularExpression value(R"((?<=>)[^"]*(?=")|(?<=:)("[^"]*"|[-\d.]+|true|false))");
        static const QByteArrayList oddTexts = {
            "", "-1", "0", "2147483647", "-2147483648", "1E+38", "NaN", "9223372036854775807", "../x"};
        static const QByteArrayList oddValues = {"null",  "[]",   "{}",    "-1",
                                                 "1e300", "\"\"", "[[1]]", R"({"__type":"Date"})"};
        // Makes one to four changes, each on top of the last. A cut at 0 leaves no bytes, and the
        // loop has to stop there because no position is left to draw.
        for (int count = 1 + Below(4); count > 0 && !bytes.isEmpty(); --count) {
            const int at = Below(bytes.size());
            const int kind = Below(10);
            // Latin-1 gives one character per byte, so the match's positions are also positions in
            // the bytes; decoding as UTF-8 would shift them after any multi-byte letter. The
            // search begins at the drawn position, so it finds the first value from there on.
            const auto match = value.match(QString::fromLatin1(bytes), at);
            if (kind == 0) {
                bytes.truncate(at);
            } else if (kind == 1 || !match.hasMatch()) {
                // Also the way out when no value follows the position. The drawn byte can equal
                // the old one, so a result may be the same as its input.
                bytes[at] = char(Below(256));
            } else {
                const QByteArrayList& odd = match.hasCaptured(1) ? oddValues : oddTexts;
                bytes.replace(match.capturedStart(), match.capturedLength(), odd[Below(odd.size())]);
            }
        }
        return bytes;
    }

    /// A text of records of fields, such as lines of "|"-separated fields, with fields replaced, dropped or added, or
    /// damaged bytes.
    QByteArray MutatedFields(const QByteArray& text, char recordEnd = '\n', char fieldEnd = '|')
    {
        // Some of these hold separators themselves, so one replaced field can turn into several
        // fields or records once the text is joined.
        static const QByteArrayList oddFields = {"",
                                                 "-1",
                                                 "0",
                                                 "25",
                                                 "NaN",
                                                 "1e300",
                                                 "undefined",
                                                 "True",
                                                 "Inactive",
                                                 "\n",
                                                 "||",
                                                 ",,",
                                                 QByteArray(5000, '9')};
        QByteArrayList records = text.split(recordEnd);
        for (int count = 1 + Below(4); count > 0; --count) {
            QByteArray& record = records[Below(records.size())];
            QByteArrayList fields = record.split(fieldEnd);
            const int at = Below(fields.size());
            const int kind = Below(4);
            if (kind == 0)
                fields.removeAt(at);
            else if (kind == 1)
                fields.insert(at, oddFields[Below(oddFields.size())]);
            else
                fields[at] = oddFields[Below(oddFields.size())];
            record = fields.join(fieldEnd);
        }
        const QByteArray joined = records.join(recordEnd);
        // One text in four gets damage to its bytes on top of that to its fields.
        return Below(4) == 0 ? Mutated(joined) : joined;
    }

    /// Two days, a food and a meal; two fasts with pictures and the week's plan of fasts; a plan of two exercises, one
    /// of them the user's own, and two sessions of it; a message to the coach and the coaching profile. Returns the
    /// file of the day that the tests leave alone.
    QString WriteDiary()
    {
        const auto food = std::make_shared<CustomFood>();
        food->SetDisplayName("Aioli");
        food->SetCalories(90);
        const auto meal = std::make_shared<Meal>();
        meal->SetDisplayName("Afters");
        meal->AddFood(EatenFood(food));
        for (const FoodPtr& record : {FoodPtr(food), FoodPtr(meal)}) {
            record->SetDirty(true);
            FoodDatabase::Instance->AddObject(record);
        }
        EatOn(0, food->ID());
        // The banana goes in second, and the test of damaged entries looks for it at index 1.
        EatOn(0, "banana");
        const DayLogPtr spared = EatOn(1);
        // The entry ids are noted now, before any damage, for ExpectSparedDay to compare with.
        m_spared = DiaryOf({spared});

        for (const double hoursAgo : {30.0, 2.0}) {
            auto fast = std::make_shared<FastLog>(DateTime::UtcNow().AddHours(-hoursAgo), 16, 180, false);
            fast->SetWaterGlasses(2.5f);
            QImage picture(24, 16, QImage::Format_RGB32);
            picture.fill(Qt::darkGreen);
            // The bytes are enciphered with the fast's key, so a picture can be lost although its
            // own file is whole. The file test allows for that with accountWhole.
            if (const QByteArray bytes = PictureTools::Encipher(picture, fast->SelfieKey()); !bytes.isEmpty()) {
                auto reference = std::make_shared<CloudFileReference>("before.jpg", bytes);
                reference->FileType = CloudFileReference::SupportedType::ByteArray;
                fast->SetBeforeSelfie(reference);
            }
            // The fast begun 30 hours ago is ended 15 hours after its start; the one begun 2 hours
            // ago stays running, so both states get stored.
            if (hoursAgo > 16) {
                fast->SetEndDate(fast->StartDate().AddHours(15));
                fast->SetFastActive(false);
            }
            fast->SetDirty(true);
            FastLogManager::Instance->AddObject(fast);
        }
        LocalUser::Instance->SetIldrunSchedule("---|6,0,16,Active|---|20,30,36,Inactive|---|---|12,0,18,Active");

        ExerciseDatabase& exercises = *ExerciseDatabase::Instance;
        auto own =
            std::make_shared<CustomExercise>("Stair Sprint", "Cardio", true, false, 0, 0, 0, 1.5f, 12, 7, "Up", "");
        exercises.AddObject(own);
        own->SetDirty(true);
        auto plan = std::make_shared<VormackBlueprint>();
        plan->SetName("Legs");
        exercises.AddVormack(plan);
        for (const BaseExercisePtr& exercise : {exercises.GetByName("Push-Up"), BaseExercisePtr(own)}) {
            auto entry = std::make_shared<ExerciseBlueprint>(*exercise);
            // The index is the list's size before the entry is added: 0 for the push-up, 1 for the
            // user's own exercise.
            entry->SetExerciseOrderIndex(int(plan->Exercises.size()));
            entry->SetDirty(true);
            plan->Exercises.push_back(entry);
        }
        plan->SaveAllBlueprintIDs();
        for (const bool running : {false, true}) {
            auto session = std::make_shared<ExerciseLog>(*plan);
            ExerciseLogManager::Instance->AddObject(session);
            for (const ExerciseBlueprintPtr& entry : session->NewExerciseBlueprints) {
                auto performed = std::make_shared<ExerciseInstance>(*entry);
                performed->SetReps({"5", "4", "0"});
                performed->SetDirty(true);
                session->NewExerciseInstances.push_back(performed);
            }
            session->UpdateInstanceIDs();
            session->SetNotes("Sore\u25A0knees\u25B2Good");
            session->SetExerciseLogActive(running);
            session->SetDirty(true);
            // Set for both sessions in turn, so the running one, made second, is left as the
            // latest.
            ExerciseLogManager::Instance->SetLatestExerciseLogID(session->UniqueID());
        }

        const auto message = std::make_shared<CoachingMessage>("Hello coach", MessageStatus::New);
        message->SetDirty(true);
        CoachingMessageManager::Instance->AddObject(message);
        const auto profile = std::make_shared<UserCoachingProfile>();
        profile->SetUserProvidedPhoneNumber("+15550100");
        profile->SetDirty(true);
        UserCoachingProfileManager::Instance->AddObject(profile);
        Settle();
        return spared->SavePath();
    }

    /// Backs out of whatever a damaged start puts up (the wizard, a question), then has the main screens of the diet,
    /// fasting and exercise scenes draw.
    void LookAround()
    {
        Driver& app = OpenWindow();
        const auto back = [&] {
            // Goes back only while more than one screen is on the stack, so the bottom one stays.
            // The wait runs in either case, which gives a slow start time to get on.
            UIManager* manager = UIManager::ManagerInstance;
            if (manager && manager->Stack().size() > 1)
                manager->BackPressed();
            app.Wait(2);
        };
        for (int tries = 0; !QuickStart::Instance || !QuickStart::Instance->IsStarted(); ++tries) {
            // Thirty tries with a wait of 2 each allow a start about 60. The assertion leaves only
            // this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
            ASSERT_LT(tries, 30) << app.VisibleTexts().join(" | ").toStdString();
            back();
        }
        const auto visit = [&](const QStringList& screens) {
            for (const QString& screen : screens) {
                UIManager::ManagerInstance->Push(screen);
                app.Settle();
                back();
            }
        };
        visit({"FoodLogWindow", "SettingsMenu", "UserProfileWindow", "CoachingMessageWindow"});
        // The food grid, fasting and exercise parts below depend on the toolbar. A start that ends
        // without one skips them and does not fail.
        if (!Toolbar::Instance)
            return;
        if (FoodGrid* grid = FoodGrid::Instance) {
            grid->Search()->SetEditing(true);
            grid->Browser()->UpdateSearch("apple");
            grid->Search()->OnSearchSubmit("apple");
            (void)RunUntil([grid] { return !grid->Search()->IsSearching(); }, 60);
            // Reached whether or not the search ended in time, as the result of the wait is
            // dropped: a search held up by damaged replies is no failure here.
            grid->Search()->SetEditing(false);
            app.Settle();
        }
        Toolbar::Instance->SwitchToIldrun();
        // Unlike the search, the change of scene has to succeed. Both the toolbar and its current
        // state must be there before screens are pushed on top.
        ASSERT_TRUE(RunUntil([] { return IldrunToolbar::Instance && IldrunToolbar::Instance->CurrentState(); }, 30))
            << app.VisibleTexts().join(" | ").toStdString();
        app.Settle();
        visit({"LogsScreen", "IldrunSchedule", "ComparisonScreen"});
        IldrunToolbar::Instance->SwitchToVormacks();
        ASSERT_TRUE(RunUntil([] { return VormackToolbar::Instance && VormackToolbar::Instance->CurrentState(); }, 30))
            << app.VisibleTexts().join(" | ").toStdString();
        app.Settle();
        visit({"ExerciseLogsWindow", "ExerciseStats", "VormackSelectEditor"});
    }

    void ExpectSparedDay()
    {
        // Takes the first date, so WriteDiary must have filled m_spared. If the day is gone from
        // the device, the lookup by date yields an empty list and the comparison fails with both
        // lists shown.
        const auto& [date, entries] = *m_spared.begin();
        EXPECT_EQ(DiaryOnDevice()[date], entries);
    }

    // KINDORA_ROUNDS can raise the number of rounds but not lower it: unset it reads as 0 and 8
    // stays 8, while 50 gives 50.
    static int Rounds(int usual) { return std::max(usual, qEnvironmentVariableIntValue("KINDORA_ROUNDS")); }

    Diary m_spared;
    Holdings m_held;
    const LogCapture m_expectedErrors;
};

TEST_F(Mutations, DamagedFilesCostNothingButThemselves)
{
    StartDietOnline();
    const QString spared = WriteDiary();
    // Taken while the sound data is still loaded; the rounds compare their records with this
    // snapshot.
    m_held = HeldOnDevice();
    const QString folder = AppInfo::Current().DataDirectory;
    Restart("elsewhere");
    std::map<QString, QByteArray> files;
    for (QDirIterator paths(folder, QDir::Files, QDirIterator::Subdirectories); paths.hasNext();) {
        const QString path = paths.next();
        files[path] = *Files::Read(path);
    }
    // Makes sure the account file is among those to damage under the name that accountWhole goes
    // by. Under another name its damage would go unnoticed and the picture checks would be too
    // strict.
    ASSERT_TRUE(files.contains(folder + "/parseUserFile.json") && files.contains(folder + "/preferences.jsonl"));

    for (int round = 0; round < Rounds(8); ++round) {
        Restart("elsewhere");
        // Every round writes the sound files afresh or damages them anew, so no damage carries
        // over from the round before.
        QDir(folder).removeRecursively();
        // Now and then one record of a class stays whole, with its pictures, beside the day that always does.
        QSet<QString> wholeClasses;
        QStringList whole;
        for (const auto& [path, bytes] : files) {
            const QFileInfo file(path);
            const QString className = file.dir().dirName();
            // A file's folder names its class, and files directly in the data folder, such as the
            // account, are not picked. Each file has an even chance until its class has one, so a
            // class of two files has none in a quarter of the rounds.
            if (file.suffix() == u"json" && file.dir() != QDir(folder) && !wholeClasses.contains(className)
                && Below(2) == 0) {
                wholeClasses.insert(className);
                whole.append(file.completeBaseName());
            }
        }
        const auto spare = [&](const QString& path) {
            // The day is known by its full path, a whole record by its id at the start of the file
            // name, which takes in files that carry more after the id.
            const QString name = QFileInfo(path).fileName();
            return path == spared || std::ranges::any_of(whole, [&](const QString& id) { return name.startsWith(id); });
        };
        QByteArray damage;
        bool accountWhole = true;
        for (const auto& [path, bytes] : files) {
            // Of the files not spared, about a third are written back as they were, so damaged
            // files also meet sound ones.
            const QByteArray written = spare(path) || Below(3) == 0 ? bytes : Mutated(bytes);
            Files::WriteAtomically(path, written);
            damage += written == bytes ? QByteArray() : written + '\n';
            // Compares contents rather than asking whether Mutated ran, because its changes can
            // cancel out or write what was there.
            accountWhole &= written == bytes || !path.endsWith("/parseUserFile.json");
        }
        SCOPED_TRACE(damage.toStdString());
        Launch(false);
        ASSERT_NO_FATAL_FAILURE(LookAround());
        ExpectSparedDay();
        // A progress picture's key comes from the account, whose file may have been damaged.
        static const QRegularExpression picture(", (\\d+ wide|no picture)$");
        // With a damaged account both sides lose their ending, so "ended 2.5 glasses, 24 wide" is
        // compared as "ended 2.5 glasses".
        const auto shown = [&](QString record) { return accountWhole ? record : record.remove(picture); };
        const Holdings held = HeldOnDevice();
        for (const auto& [className, records] : m_held) {
            const auto kept = held.find(className);
            for (const auto& [id, record] : records) {
                // Only records kept whole are compared; the others may have changed or gone. A
                // whole record that is missing reads as "gone", which shows up as an ordinary
                // mismatch.
                if (whole.contains(id)) {
                    const bool there = kept != held.end() && kept->second.contains(id);
                    EXPECT_EQ(there ? shown(kept->second.at(id)) : "gone", shown(record)) << className.toStdString();
                }
            }
        }
    }
}

TEST_F(Mutations, DamagedEntriesLeaveTheirNeighboursAndStayStored)
{
    StartDiet();
    WriteDiary();
    const DayLogPtr today = LocalUser::Instance->CurrentLog();
    QStringList texts = today->SerializedFood();
    // Damage starts from this copy, as `texts` grows in the loop and would hand damaged entries
    // back for more.
    const QStringList sound = texts;
    for (int count = 0; count < 300; ++count) {
        QByteArray bytes = QByteArray::fromBase64(sound[count % sound.size()].toLatin1());
        for (int flips = 1 + Below(3); flips > 0; --flips)
            bytes[Below(bytes.size())] = char(Below(3) == 0 ? 0xff : Below(256));
        // The bytes are changed after decoding and then encoded again, so nine texts in ten are
        // proper base64 and carry their damage inside the entry. The tenth has its base64 text
        // damaged too.
        texts.append(count % 10 == 0 ? Mutated(bytes.toBase64()) : bytes.toBase64());
    }
    today->SetSerializedFood(texts);
    today->SetDirty(true);

    Launch(false);
    ASSERT_NO_FATAL_FAILURE(LookAround());
    const DayLogPtr reloaded = EatOn(0);
    // The one extra is the egg that EatOn adds while fetching the day. The damaged texts must all
    // still be stored, whether or not they can be read as entries.
    EXPECT_EQ(reloaded->SerializedFood().size(), texts.size() + 1);
    // The damaged texts were appended after the sound ones, so the banana keeps its place.
    EXPECT_EQ(reloaded->FoodToday().at(1).FoodID, "banana");
}

TEST_F(Mutations, DamagedRepliesNeitherCrashNorHangAStart)
{
    FaultyProxy proxy;
    // Has to be set before the start for the app's requests to pass through the proxy.
    m_serverUrl = proxy.Url();
    StartDietOnline();
    WriteDiary();
    const QString email = ConvertAccount();

    for (int round = 0; round < Rounds(4); ++round) {
        const QString device = QString::number(round);
        // Signing in needs sound replies, so damage begins only after it. The second Launch, on
        // the same device, is the start that meets the damaged ones.
        proxy.Heal();
        Launch(true, device);
        SignIn(email);
        QByteArray damage;
        proxy.Rewrite([&](const QByteArray& body) {
            // A start that gets no further than the probe has seen nothing.
            if (body.contains("probe") || Below(3) == 0)
                return body;
            const QByteArray mutated = Mutated(body);
            // Keeps the first 2000 bytes of each damaged reply, so that a failure message stays
            // readable.
            damage += mutated.left(2000) + '\n';
            return mutated;
        });
        Launch(true, device);
        ASSERT_NO_FATAL_FAILURE(LookAround()) << damage.toStdString();
        proxy.Heal();
    }
    Relaunch(false);
    ExpectSparedDay();
}

TEST_F(Mutations, DamagedFriendListsStatusesAndSchedulesAreDrawnSafely)
{
    FaultyProxy proxy;
    m_serverUrl = proxy.Url();
    StartDietOnline();
    ConvertAccount();
    FriendStatus day;
    day.UpdatedAtUtc = DateTime::UtcNow();
    day.CaloriesEaten = 1200;
    day.CalorieGoal = 1800;
    day.CarbsEaten = 80.5f;
    day.FastMinutes = 600;
    day.IsFasting = true;
    day.CaloriesBurned = 310;
    day.Edition = "Ildrun";
    day.Icon = "avocado";
    // The second friend and the second request have no name, so an empty field is drawn even where
    // the damage misses it.
    const QByteArray friends = "f1|one@example.com|Friend One\nf2|two@example.com|";
    const QByteArray requests = "f3|asks@example.com|Asker|Pending\nf4|asked@example.com||Sent";
    const QByteArray schedule = "---|6,0,16,Active|---|20,30,36,Inactive|24,0,160,Active|---|12,0,18,Active";

    for (int round = 0; round < Rounds(6); ++round) {
        proxy.Heal();
        QByteArray damage;
        // Every friend, request and status the lists bring is the server's answer, damaged.
        for (const auto& [function, text] :
             {std::pair("GetAllFriends", friends), std::pair("GetFriendRequests", requests),
              std::pair("GetFriendStatus", day.ToText().toUtf8())}) {
            const QByteArray lines = MutatedFields(text);
            // The damaged text may not be valid UTF-8, on which dump throws by default. The
            // replace handler puts a substitute character there, so the body stays valid JSON and
            // the damage reaches the parsing of the fields.
            QByteArray body = QByteArray::fromStdString(
                Json{{"result", lines.toStdString()}}.dump(-1, ' ', false, Json::error_handler_t::replace));
            // One body in four is damaged as JSON as well.
            if (Below(4) == 0)
                body = Mutated(body);
            damage += body + '\n';
            proxy.Answer(200, body, "POST", QByteArray("functions/") + function);
        }
        // Here "|" ends a record and "," a field, so the parts are damaged from within: dropping
        // field 1 of "6,0,16,Active" gives "6,16,Active".
        const QByteArray plan = MutatedFields(schedule, '|', ',');
        LocalUser::Instance->SetIldrunSchedule(QString::fromUtf8(plan));
        damage += plan;
        SCOPED_TRACE(damage.toStdString());
        // Comes after the answers and the schedule are in place, so that this start meets both.
        // Getting through the walk is the whole check; no records are compared.
        Relaunch(true);
        ASSERT_NO_FATAL_FAILURE(LookAround());
    }
}

} // namespace
