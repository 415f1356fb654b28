#include "backend/account/FitnessUser.h"
#include "base/AppInfo.h"
#include "base/Files.h"
#include "faults/FaultSandbox.h"
#include "model/food/CustomFood.h"
#include "model/food/FoodDatabase.h"
#include "model/food/Meal.h"
#include "shell/startup/QuickStart.h"
#include "support/FaultyProxy.h"
#include "ui/stack/UIManager.h"

#include <QDirIterator>

namespace {

class Mutations : public FaultSandbox {
protected:
    /// Damage to the bytes, or a well-formed value of the wrong kind or size.
    QByteArray Mutated(QByteArray bytes)
    {
        static const QRegularExpression value(R"((?<=>)[^"]*(?=")|(?<=:)("[^"]*"|[-\d.]+|true|false))");
        static const QByteArrayList oddTexts = {
            "", "-1", "0", "2147483647", "-2147483648", "1E+38", "NaN", "9223372036854775807", "../x"};
        static const QByteArrayList oddValues = {"null",  "[]",   "{}",    "-1",
                                                 "1e300", "\"\"", "[[1]]", R"({"__type":"Date"})"};
        for (int count = 1 + Below(4); count > 0 && !bytes.isEmpty(); --count) {
            const int at = Below(bytes.size());
            const int kind = Below(10);
            const auto match = value.match(QString::fromLatin1(bytes), at);
            if (kind == 0) {
                bytes.truncate(at);
            } else if (kind == 1 || !match.hasMatch()) {
                bytes[at] = char(Below(256));
            } else {
                const QByteArrayList& odd = match.hasCaptured(1) ? oddValues : oddTexts;
                bytes.replace(match.capturedStart(), match.capturedLength(), odd[Below(odd.size())]);
            }
        }
        return bytes;
    }

    /// Two days, a food and a meal. Returns the file of the day that the tests leave alone.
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
        EatOn(0, "banana");
        const DayLogPtr spared = EatOn(1);
        m_spared = DiaryOf({spared});
        Settle();
        return spared->SavePath();
    }

    /// Backs out of whatever a damaged start puts up (the wizard, a question), then has the main screens draw.
    void LookAround()
    {
        Driver& app = OpenWindow();
        const auto back = [&] {
            UIManager* manager = UIManager::ManagerInstance;
            if (manager && manager->Stack().size() > 1)
                manager->BackPressed();
            app.Wait(2);
        };
        for (int tries = 0; !QuickStart::Instance || !QuickStart::Instance->IsStarted(); ++tries) {
            ASSERT_LT(tries, 30) << app.VisibleTexts().join(" | ").toStdString();
            back();
        }
        for (const char* screen : {"FoodLogWindow", "SettingsMenu", "UserProfileWindow"}) {
            UIManager::ManagerInstance->Push(screen);
            app.Settle();
            back();
        }
    }

    void ExpectSparedDay()
    {
        const auto& [date, entries] = *m_spared.begin();
        EXPECT_EQ(DiaryOnDevice()[date], entries);
    }

    static int Rounds(int usual) { return std::max(usual, qEnvironmentVariableIntValue("KINDORA_ROUNDS")); }

    Diary m_spared;
    const LogCapture m_expectedErrors;
};

TEST_F(Mutations, DamagedFilesCostNothingButThemselves)
{
    StartDietOnline();
    const QString spared = WriteDiary();
    const QString folder = AppInfo::Current().DataDirectory;
    Restart("elsewhere");
    std::map<QString, QByteArray> files;
    for (QDirIterator paths(folder, QDir::Files, QDirIterator::Subdirectories); paths.hasNext();) {
        const QString path = paths.next();
        files[path] = *Files::Read(path);
    }
    ASSERT_TRUE(files.contains(folder + "/parseUserFile.json") && files.contains(folder + "/preferences.jsonl"));

    for (int round = 0; round < Rounds(8); ++round) {
        Restart("elsewhere");
        QDir(folder).removeRecursively();
        QByteArray damage;
        for (const auto& [path, bytes] : files) {
            const QByteArray written = path == spared || Below(3) == 0 ? bytes : Mutated(bytes);
            Files::WriteAtomically(path, written);
            damage += written == bytes ? QByteArray() : written + '\n';
        }
        SCOPED_TRACE(damage.toStdString());
        Launch(false);
        ASSERT_NO_FATAL_FAILURE(LookAround());
        ExpectSparedDay();
    }
}

TEST_F(Mutations, DamagedEntriesLeaveTheirNeighboursAndStayStored)
{
    StartDiet();
    WriteDiary();
    const DayLogPtr today = LocalUser::Instance->CurrentLog();
    QStringList texts = today->SerializedFood();
    const QStringList sound = texts;
    for (int count = 0; count < 300; ++count) {
        QByteArray bytes = QByteArray::fromBase64(sound[count % sound.size()].toLatin1());
        for (int flips = 1 + Below(3); flips > 0; --flips)
            bytes[Below(bytes.size())] = char(Below(3) == 0 ? 0xff : Below(256));
        texts.append(count % 10 == 0 ? Mutated(bytes.toBase64()) : bytes.toBase64());
    }
    today->SetSerializedFood(texts);
    today->SetDirty(true);

    Launch(false);
    ASSERT_NO_FATAL_FAILURE(LookAround());
    const DayLogPtr reloaded = EatOn(0);
    EXPECT_EQ(reloaded->SerializedFood().size(), texts.size() + 1);
    EXPECT_EQ(reloaded->FoodToday().at(1).FoodID, "banana");
}

TEST_F(Mutations, DamagedRepliesNeitherCrashNorHangAStart)
{
    FaultyProxy proxy;
    m_serverUrl = proxy.Url();
    StartDietOnline();
    WriteDiary();
    const QString email = ConvertAccount();

    for (int round = 0; round < Rounds(4); ++round) {
        const QString device = QString::number(round);
        proxy.Heal();
        Launch(true, device);
        SignIn(email);
        QByteArray damage;
        proxy.Rewrite([&](const QByteArray& body) {
            // A start that gets no further than the probe has seen nothing.
            if (body.contains("probe") || Below(3) == 0)
                return body;
            const QByteArray mutated = Mutated(body);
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

} // namespace
