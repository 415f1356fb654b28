/*
 * Puts random changes to the app's data through a proxy that spoils requests, then checks that no
 * change was lost or doubled once the network heals. The tests give the proxy's address as the
 * server address before the app starts, so traffic meets the faults from the first launch. The
 * diary test compares the device with a model kept beside it, while the record test takes the
 * healed device as its measure; both then compare the server and a second device. The friendship
 * test repeats each call until it has taken effect and reads the relation straight from the
 * server.
 */
#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "backend/rest/ParseConnection.h"
#include "backend/rest/ParseQuery.h"
#include "base/Files.h"
#include "base/Json.h"
#include "coaching/records/CoachingManagers.h"
#include "coaching/thread/CoachingMessageWindow.h"
#include "faults/FaultSandbox.h"
#include "faults/Holdings.h"
#include "friends/FriendsFixture.h"
#include "model/diary/FastLogManager.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/exercise/ExerciseLogManager.h"
#include "model/food/FoodDatabase.h"
#include "pictures/PictureTools.h"
#include "shell/startup/QuickStart.h"
#include "support/FaultyProxy.h"
#include "ui/dialogs/Popup.h"
#include "ui/dialogs/StringPopup.h"

namespace {

// The steps shared by the diary and the record tests. Helpers that use ASSERT only leave
// themselves when they fail, so the tests wrap their calls in ASSERT_NO_FATAL_FAILURE to stop as
// well.
class NetworkFaults : public FaultSandbox {
protected:
    void RestartThroughFaults()
    {
        // Faults stay in force during this launch, so the start may be slow. It is polled in steps
        // of 2 seconds and fails after 60 of them, when the count reaches 120.
        Launch(true);
        for (int seconds = 0; !QuickStart::Instance || !QuickStart::Instance->IsStarted(); seconds += 2) {
            ASSERT_LT(seconds, 120) << "the start never ended";
            Live(2);
        }
    }

    // The objects of one class that belong to the signed-in user, at most 1000. The result depends
    // on who is signed in, so the tests call it before they move to the second device.
    static std::vector<ParseObjectPtr> OnServer(const QString& className)
    {
        ParseQuery query(className);
        const ResponsePromise answer = query.WhereEqualTo("Owner", FitnessUser::ParseUser()).Limit(1000).FindAsync();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and would not compile
        // in a function that returns a vector.
        EXPECT_TRUE(RunUntil([&] { return answer.IsCompleted(); }, 30));
        return answer.Result().ListResults(className).value();
    }

    // Used on the second device before its diary is compared, since the test eats on days as far
    // back as 200 days ago.
    void LoadEveryDay()
    {
        FoodLogManager::Instance->LoadExtendedDays();
        Settle();
    }

    /// Then the app's own hazards: a restart, a lost network, or the held requests let go.
    void Disturb(FaultyProxy& proxy)
    {
        // Of the ten equally likely draws, 0 restarts, 1 flips the network to its other state, 2
        // to 4 let held requests go and 5 to 9 do nothing, so about half the steps pass
        // undisturbed.
        const int event = Below(10);
        if (event == 0)
            RestartThroughFaults();
        else if (event == 1)
            TheDevice().SetReachable(!TheDevice().IsReachable());
        else if (event < 5)
            proxy.Release();
    }
};

TEST_F(NetworkFaults, DeviceServerAndASecondDeviceAgreeOnceTheNetworkHeals)
{
    FaultyProxy proxy;
    // Must come before StartDietOnline, or the app would start against an address other than the
    // proxy's.
    m_serverUrl = proxy.Url();
    StartDietOnline();
    const QString email = ConvertAccount();

    // Today stands twice, so it gets two draws in nine and gathers several foods, while the other
    // days spread over more than half a year.
    const std::array daysAgo{0, 0, 1, 2, 5, 9, 20, 45, 200};
    // The model: for each log date, the instance IDs of the foods in the order they were eaten.
    Diary expected;
    for (int step = 0; step < 60; ++step) {
        SCOPED_TRACE(step);
        SpoilSome(proxy);
        const DayLogPtr log = EatOn(daysAgo[Below(daysAgo.size())]);
        QStringList& entries = expected[log->LogDate()];
        entries.append(log->FoodToday().back().InstanceID);
        // Deletes only where another food remains, so no day in the model becomes empty. The
        // server's diary below gets a key only from a food, and an empty day would therefore never
        // match. With A and B eaten, a draw of 0 deletes A from both the log and the model and
        // leaves B.
        if (entries.size() > 1 && Below(4) == 0) {
            log->DeleteFood(log->FoodToday().front());
            entries.removeFirst();
        }
        // A third of the steps let 0 to 39 seconds pass; the others go on after a tenth of a
        // second, so that the next change can overtake requests still under way.
        Live(Below(3) == 0 ? Below(40) : 0.1);
        ASSERT_NO_FATAL_FAILURE(Disturb(proxy));
        // Compared at every step, after restarts and outages too, so that a loss on the device
        // shows at the step that caused it and not at the end.
        ASSERT_EQ(DiaryOnDevice(), expected);
    }

    // Healed before the held requests go, so that whatever follows their release meets no new
    // fault.
    proxy.Heal();
    proxy.Release();
    Live(1);
    Relaunch(true);
    EXPECT_EQ(DiaryOnDevice(), expected);

    Diary onServer;
    QStringList uniqueIDs;
    // Foods of all day logs with the same date go into one list, so a day stored twice shows as
    // surplus entries in the comparison.
    for (const ParseObjectPtr& object : OnServer("DayLog")) {
        uniqueIDs.append(object->Get<QString>("UniqueID"));
        for (const ParseValue& text : object->Get<ParseList>("SerializedFood"))
            onServer[object->Get<DateTime>("LogDate")].append(EatenFood::DeSerialize(*text.To<QString>())->InstanceID);
    }
    EXPECT_EQ(onServer, expected);
    // removeDuplicates returns how many entries it removed, so 0 means that no two day logs share
    // an ID.
    EXPECT_EQ(uniqueIDs.removeDuplicates(), 0);
    EXPECT_EQ(OnServer("FitnessLibrary").size(), 1u);

    // The second device has only the account to go by, so what it shows must have come from the
    // server.
    Launch(true, "second");
    SignIn(email);
    Relaunch(true, "second");
    LoadEveryDay();
    EXPECT_EQ(DiaryOnDevice(), expected);
}

/// The fasting, exercise, own-food and coaching records and their pictures under network faults. Each change is made
/// as its screen makes it.
class RecordFaults : public NetworkFaults {
public:
    // One row of the test's table: the name goes into the failure trace and the member pointer is
    // called on the fixture. The changes are public because a test body is a class derived from
    // this one, and C++ does not let it form &RecordFaults::StartFast from a protected member.
    struct Change {
        const char* name;
        void (RecordFaults::*make)();
    };

    // A fast may start while another still runs. The other fast changes act on whatever LatestLog
    // returns afterwards.
    void StartFast()
    {
        auto fast = std::make_shared<FastLog>(DateTime::UtcNow(), 16, FastLog::NoWeight, false);
        fast->SetDirty(true);
        FastLogManager::Instance->AddObject(fast);
    }
    void EndFast()
    {
        // Without a running fast the step changes nothing, so two ends in a row leave the first
        // end date as it was.
        if (const FastLogPtr fast = FastLogManager::Instance->LatestLog(); fast && fast->FastActive()) {
            fast->SetEndDate(DateTime::UtcNow());
            fast->SetFastActive(false);
            fast->SetDirty(true);
        }
    }
    void DrinkWater()
    {
        if (const FastLogPtr fast = FastLogManager::Instance->LatestLog()) {
            // Works on an ended fast as well. Halves add up exactly in a float: three calls from 0
            // give 1.5 with no rounding that could upset a comparison.
            fast->SetWaterGlasses(fast->WaterGlasses() + 0.5f);
            fast->SetDirty(true);
        }
    }
    void PictureTheFast()
    {
        if (const FastLogPtr fast = FastLogManager::Instance->LatestLog()) {
            auto picture = std::make_shared<CloudFileReference>("before.jpg", Enciphered(fast->SelfieKey()));
            // The reference holds enciphered bytes and not an image, unlike the icon in MakeFood,
            // so the type is set by hand.
            picture->FileType = CloudFileReference::SupportedType::ByteArray;
            fast->SetBeforeSelfie(picture);
            fast->SetDirty(true);
        }
    }
    void PlanTheWeek()
    {
        // Seven entries joined by a bar, each either "---" or text such as "8,0,16,Active", where
        // the first number runs from 6 to 17 and the third from 12 to 23.
        QStringList days;
        for (int day = 0; day < 7; ++day)
            days.append(Below(2) ? "---" : QString("%1,0,%2,Active").arg(6 + Below(12)).arg(12 + Below(12)));
        LocalUser::Instance->SetIldrunSchedule(days.join(u'|'));
    }
    void MakePlan()
    {
        static const std::array names{"Push-Up", "Jogging", "Plank", "Barbell Bench Press"};
        auto plan = std::make_shared<VormackBlueprint>();
        plan->SetName("Plan " + QString::number(++m_made));
        ExerciseDatabase::Instance->AddVormack(plan);
        // One or two exercises, and the same one may be drawn twice.
        for (int count = 1 + Below(2); count > 0; --count) {
            // A copy, so that the index and the dirty mark set here do not touch the database's
            // own blueprint.
            auto entry = std::make_shared<ExerciseBlueprint>(*ExerciseDatabase::Instance->GetByName(names[Below(4)]));
            // The size before the entry is added, so the first gets index 0 and the second 1.
            entry->SetExerciseOrderIndex(int(plan->Exercises.size()));
            entry->SetDirty(true);
            plan->Exercises.push_back(entry);
        }
        // Comes after the loop, when the plan holds all its entries.
        plan->SaveAllBlueprintIDs();
    }
    void StartSession()
    {
        const std::vector<VormackBlueprintPtr> plans = ExerciseDatabase::Instance->Vormacks();
        // Without a plan the step makes one instead and starts no session; a later draw can then
        // use it.
        if (plans.empty())
            return MakePlan();
        const VormackBlueprintPtr plan = plans[size_t(Below(qsizetype(plans.size())))];
        plan->RestoreExerciseBlueprints();
        auto session = std::make_shared<ExerciseLog>(*plan);
        ExerciseLogManager::Instance->AddObject(session);
        for (const ExerciseBlueprintPtr& entry : session->NewExerciseBlueprints) {
            auto performed = std::make_shared<ExerciseInstance>(*entry);
            performed->SetDirty(true);
            session->NewExerciseInstances.push_back(performed);
        }
        // Runs once the instances are in the list, because RecordASet chooses from the session's
        // instance IDs.
        session->UpdateInstanceIDs();
        session->SetExerciseLogActive(true);
        session->SetDirty(true);
        ExerciseLogManager::Instance->SetLatestExerciseLogID(session->UniqueID());
    }
    void RecordASet()
    {
        const ExerciseLogPtr session = ExerciseLogManager::Instance->CurrentExerciseLog();
        // Starts a session if none is current or it has no exercises, and records no set in that
        // step.
        if (!session || session->ExerciseInstanceIDs().isEmpty())
            return StartSession();
        const QStringList ids = session->ExerciseInstanceIDs();
        if (const ExerciseInstancePtr performed = ExerciseDatabase::Instance->GetInstance(ids[Below(ids.size())])) {
            // Adds one entry between "1" and "20" to the list and hands the whole list back.
            performed->SetReps(performed->Reps() << QString::number(1 + Below(20)));
            performed->SetDirty(true);
        }
    }
    void EndSession()
    {
        if (const ExerciseLogPtr session = ExerciseLogManager::Instance->CurrentExerciseLog()) {
            session->SetExerciseLogActive(false);
            session->SetDirty(true);
        }
    }
    void PictureTheSession()
    {
        if (const ExerciseLogPtr session = ExerciseLogManager::Instance->LatestExerciseLog()) {
            auto picture =
                std::make_shared<CloudFileReference>(session->SelfieFileName(), Enciphered(session->SelfieKey()));
            picture->FileType = CloudFileReference::SupportedType::ByteArray;
            session->SetSelfie(picture);
            session->SetDirty(true);
        }
    }
    void PictureTheDay()
    {
        // A further picture on the same day replaces the earlier one and has another width, so a
        // stale copy can be told from the new one.
        const DayLogPtr today = LocalUser::Instance->CurrentLog();
        auto picture = std::make_shared<CloudFileReference>("Selfie.jpg", Enciphered(today->SelfieKey()));
        picture->FileType = CloudFileReference::SupportedType::ByteArray;
        today->SetSelfie(picture);
        today->SetDirty(true);
    }
    void MakeExercise()
    {
        auto exercise = std::make_shared<CustomExercise>("Own " + QString::number(++m_made), "Chest", false, true, 3,
                                                         10, 0, 0, 0, 0, "", "");
        ExerciseDatabase::Instance->AddObject(exercise);
        exercise->SetDirty(true);
    }
    void MakeFood()
    {
        auto food = std::make_shared<CustomFood>();
        // The counter serves names and pictures alike. From 4, this makes "Food 5", and an icon
        // made next is 16 + 6 = 22 wide.
        food->SetDisplayName("Food " + QString::number(++m_made));
        food->SetCalories(50 + Below(400));
        if (Below(2))
            food->SetIcon(std::make_shared<CloudFileReference>("icon.png", Picture()));
        food->SetDirty(true);
        FoodDatabase::Instance->AddObject(food);
    }
    void MakeMeal()
    {
        const std::vector<CustomFoodPtr> foods = FoodDatabase::Instance->CustomFoods();
        // A meal needs a food to hold, so without one the step makes a food instead.
        if (foods.empty())
            return MakeFood();
        auto meal = std::make_shared<Meal>();
        meal->SetDisplayName("Meal " + QString::number(++m_made));
        meal->AddFood(EatenFood(foods[size_t(Below(qsizetype(foods.size())))]));
        meal->SetDirty(true);
        FoodDatabase::Instance->AddObject(meal);
    }
    /// Through the thread, as a person writes who waits for the network first, and sends a message that failed again
    /// until it goes. The send itself meets a fault.
    void WriteToTheCoach()
    {
        // Earlier faults are cleared first so that the app can come back online; SpoilSome then
        // sets the fault that the send itself is to meet.
        m_proxy->Heal();
        m_proxy->Release();
        ASSERT_NO_FATAL_FAILURE(AwaitOnline());
        SpoilSome(*m_proxy);
        // A text that failed before is kept and sent again unchanged. A new one is made up only
        // when none is waiting.
        if (m_unsentMessage.isEmpty())
            m_unsentMessage = "Message " + QString::number(++m_made);
        Toolbar::Instance->PushCoachMessaging();
        StepFrames(2);
        auto* window = Toolbar::Instance->FindOnStack<CoachingMessageWindow>();
        ASSERT_TRUE(window);
        window->Thread()->EnterNewMessageInfo();
        StepFrames(2);
        Top<StringPopup>().SetText(m_unsentMessage);
        Top<StringPopup>().ButtonPressed(1);
        // Time runs on while a reply is held, as it would for a person waiting.
        for (int seconds = 0; window->Thread()->Sending(); ++seconds) {
            ASSERT_LT(seconds, 120) << "the send never ended";
            Live(1);
        }
        StepFrames(2);
        // A popup on top after the send means failure, and its title is checked so that some other
        // popup does not pass for one. The text then stays in m_unsentMessage for the next call.
        if (const auto* failed = qobject_cast<Popup*>(Toolbar::Instance->CurrentState())) {
            ASSERT_EQ(failed->Title(), "FAILED TO SEND");
            Top<Popup>().ButtonPressed(1);
        } else {
            // Notes the text as sent and empties the waiting one in a single step. If "Message 7"
            // fails once and then goes, it is listed once.
            m_sentMessages.append(std::exchange(m_unsentMessage, {}));
        }
        Toolbar::Instance->PopToDefault();
        StepFrames(2);
    }

protected:
    /// Until the app has found the network again by itself.
    void AwaitOnline()
    {
        // Disturb may have left the device without a network. After this the app must notice by
        // itself, for which it gets up to 1800 seconds.
        TheDevice().SetReachable(true);
        ASSERT_TRUE(RunUntil([] { return ConnectionMonitor::IsOnline(); }, 1800)) << "the app never came back online";
    }

    /// A picture known by its width.
    QImage Picture()
    {
        // The counter only grows, so no two pictures in a test have the same width. The first,
        // from a counter of 0, is 17 wide.
        QImage picture(16 + ++m_made, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        return picture;
    }
    QByteArray Enciphered(const QString& key) { return PictureTools::Encipher(Picture(), key); }

    // Not owned: it points to the test's local proxy and must be set before WriteToTheCoach runs.
    FaultyProxy* m_proxy = nullptr;
    int m_made = 0;
    // Empty when no message waits to be sent again.
    QString m_unsentMessage;
    // The texts whose send ended without a failure popup, to be matched with the server's
    // messages.
    QStringList m_sentMessages;
};

TEST_F(RecordFaults, FastsSessionsOwnFoodsMessagesAndPicturesAgreeOnceTheNetworkHeals)
{
    FaultyProxy proxy;
    m_proxy = &proxy;
    m_serverUrl = proxy.Url();
    StartDietOnline();
    const QString email = ConvertAccount();

    // Each row is equally likely at every step. A change that needs something absent does nothing
    // or makes that thing first, so any order of draws is valid.
    const Change changes[] = {
        {"start a fast", &RecordFaults::StartFast},
        {"end the fast", &RecordFaults::EndFast},
        {"drink water", &RecordFaults::DrinkWater},
        {"picture the fast", &RecordFaults::PictureTheFast},
        {"plan the week's fasts", &RecordFaults::PlanTheWeek},
        {"make a plan", &RecordFaults::MakePlan},
        {"start a session", &RecordFaults::StartSession},
        {"record a set", &RecordFaults::RecordASet},
        {"end the session", &RecordFaults::EndSession},
        {"picture the session", &RecordFaults::PictureTheSession},
        {"picture the day", &RecordFaults::PictureTheDay},
        {"make an exercise", &RecordFaults::MakeExercise},
        {"make a food", &RecordFaults::MakeFood},
        {"make a meal", &RecordFaults::MakeMeal},
        {"write to the coach", &RecordFaults::WriteToTheCoach},
    };
    for (int step = 0; step < 50; ++step) {
        const Change& change = changes[Below(std::size(changes))];
        SCOPED_TRACE(QString("step %1: %2").arg(step).arg(change.name).toStdString());
        SpoilSome(proxy);
        ASSERT_NO_FATAL_FAILURE((this->*change.make)());
        Live(Below(3) == 0 ? Below(40) : 0.1);
        ASSERT_NO_FATAL_FAILURE(Disturb(proxy));
    }
    proxy.Heal();
    proxy.Release();
    // The app finds the network again by itself, and the last message that failed is sent at last.
    ASSERT_NO_FATAL_FAILURE(AwaitOnline());
    // Each try meets a fault of its own and may fail too, so up to ten are allowed.
    for (int tries = 0; !m_unsentMessage.isEmpty(); ++tries) {
        ASSERT_LT(tries, 10);
        ASSERT_NO_FATAL_FAILURE(WriteToTheCoach());
    }
    // Needed a second time, because WriteToTheCoach leaves its last fault in the proxy.
    proxy.Heal();
    proxy.Release();
    Live(1);
    Relaunch(true);
    ExerciseDatabase::Instance->LoadAllFromServer(true);
    Settle();
    // Taken from the device after the restart and the reload, not from a model. The checks below
    // therefore prove that device, server and second device agree.
    const Holdings expected = HeldOnDevice();

    // Each change once on the server: a record under one id, and each message that the thread sent.
    for (const QString className :
         {"FastLog", "FitnessLibrary", "VormackBlueprint", "ExerciseBlueprint", "CustomExercise", "ExerciseInstance",
          "ExerciseLog", "CustomFood", "Meal", "CoachingMessage"}) {
        SCOPED_TRACE(className.toStdString());
        // A class that the device does not hold gives an empty map, so the server must hold none
        // of it either. The conditional makes a temporary, which the reference keeps alive for the
        // whole pass.
        const auto& records = expected.contains(className) ? expected.at(className) : std::map<QString, QString>();
        QStringList ids;
        QStringList texts;
        for (const ParseObjectPtr& object : OnServer(className)) {
            ids.append(object->Get<QString>("UniqueID"));
            texts.append(object->Get<QString>("MessageBody"));
        }
        // The map's keys come in ascending order, so sorting makes the two lists comparable. Lists
        // keep duplicates that a set would hide: a, a, b on the server fails against a, b on the
        // device.
        ids.sort();
        QStringList held;
        for (const auto& record : records)
            held.append(record.first);
        EXPECT_EQ(ids, held);
        // Messages are also compared by text, since one that arrived although its send seemed to
        // fail, and was then sent again, could stand there twice under different IDs.
        if (className == u"CoachingMessage") {
            texts.sort();
            m_sentMessages.sort();
            EXPECT_EQ(texts, m_sentMessages);
        }
    }

    Launch(true, "second");
    SignIn(email);
    Relaunch(true, "second");
    ExerciseDatabase::Instance->LoadAllFromServer(true);
    Settle();
    EXPECT_EQ(HeldOnDevice(), expected);
}

/// Two e-mail accounts that become friends and part again, each call through a fault.
class FriendFaults : public FaultsOn<FriendsSandbox> {
protected:
    /// Calls again after each failure, as a person taps again, until the server agreed or the lists show that the
    /// failure had reached it all the same. Each call meets a fault; the lists are read without one.
    void Persist(FaultyProxy& proxy, const std::function<void(NetworkOperationResult)>& call,
                 const std::function<bool()>& done)
    {
        for (int tries = 0;; ++tries) {
            ASSERT_LT(tries, 10) << "the server never agreed";
            SpoilSome(proxy);
            // Empty until the call answers, which keeps a call that failed apart from one that is
            // still under way.
            std::optional<bool> agreed;
            call({Scene(), [&agreed](bool success) { agreed = success; }});
            for (int seconds = 0; !agreed; ++seconds) {
                ASSERT_LT(seconds, 120) << "the call never ended";
                Live(1);
            }
            // The fault is lifted before done reads the lists, so that the answer reflects the
            // server and not another failure.
            proxy.Heal();
            proxy.Release();
            Settle();
            // A request may reach the server while its reply is lost: agreed is then false, but
            // done finds the result, and the call is not made again.
            if (*agreed || done())
                return;
        }
    }

    /// The friend list holds requests as well.
    bool IsFriend(const QString& email)
    {
        const FriendCardPtr card = Friend(email);
        // The state is checked because a request that is still open has a card here too.
        return card && card->State == FriendCard::FriendState::Friends;
    }

    /// The states of the relations between the two that the server holds.
    static QStringList Relations(const Account& one, const Account& other)
    {
        const auto user = [](const Account& account) {
            return Json{{"__type", "Pointer"}, {"className", "_User"}, {"objectId", account.id.toStdString()}};
        };
        // Matches the relation whichever of the two is its owner, so a second one in the other
        // direction would be found as well.
        const Json where = {
            {"$or",
             {{{"Owner", user(one)}, {"Friend", user(other)}}, {{"Owner", user(other)}, {"Friend", user(one)}}}}};
        HttpRequest request;
        request.Url = "classes/Friendship?where=" + QUrl::toPercentEncoding(QString::fromStdString(where.dump()));
        request.Headers.Set("X-Parse-Application-Id", "kindora");
        // The master key lifts Parse's access rules, so the result does not depend on which of the
        // two is signed in.
        request.Headers.Set("X-Parse-Master-Key", Files::Read(TestServerFolder() + "/master-key").value().trimmed());
        const ResponsePromise found = ParseConnection::Send(request);
        EXPECT_TRUE(RunUntil([&] { return found.IsCompleted(); }, 30));
        QStringList states;
        // A relation without a status still adds an empty string, so the length of the list is the
        // number of relations.
        for (const Json& relation : JsonMember(found.Result().Body(), "results"))
            states.append(QString::fromStdString(relation.value("Status", "")));
        return states;
    }
};

TEST_F(FriendFaults, RequestsAnswersAndPartingsThroughFaultsLeaveOneRelationThatBothSidesSee)
{
    FaultyProxy proxy;
    m_serverUrl = proxy.Url();
    const Account asking = NewAccount("first");
    const Account asked = NewAccount("second");
    // The second round befriends the same two again after a parting, which would bring out
    // anything left over from the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Become(asking);
        ASSERT_NO_FATAL_FAILURE(Persist(
            proxy, [&](auto done) { Friends().SendFriendRequest(asked.email, done); },
            [&] { return Request(asked.email) != nullptr; }));
        // Equality with a list of one also rules out a second relation made by a repeated request.
        EXPECT_EQ(Relations(asking, asked), QStringList{"Pending"});

        Become(asked);
        // Fetched after the change of account, as the card must be the one that the asked side
        // sees.
        const FriendCardPtr request = Request(asking.email);
        ASSERT_TRUE(request);
        ASSERT_NO_FATAL_FAILURE(Persist(
            proxy, [&](auto done) { Friends().ConfirmFriend(request, done); }, [&] { return IsFriend(asking.email); }));
        EXPECT_EQ(Relations(asking, asked), QStringList{"Friends"});
        EXPECT_TRUE(IsFriend(asking.email));

        // Each side ends it once.
        const Account& leaving = round == 0 ? asked : asking;
        const Account& left = round == 0 ? asking : asked;
        Become(leaving);
        const FriendCardPtr card = Friend(left.email);
        ASSERT_TRUE(card);
        ASSERT_NO_FATAL_FAILURE(Persist(
            proxy, [&](auto done) { Friends().RemoveFriend(card, done); }, [&] { return !Friend(left.email); }));
        // Parting must remove the relation altogether, not leave it with another status.
        EXPECT_EQ(Relations(asking, asked), QStringList());
        // The side that did nothing must see the parting too.
        Become(left);
        EXPECT_FALSE(Friend(leaving.email));
    }
}

} // namespace
