#include "backend/account/FitnessUser.h"
#include "backend/rest/ParseQuery.h"
#include "faults/FaultSandbox.h"
#include "shell/startup/QuickStart.h"
#include "support/FaultyProxy.h"

namespace {

class NetworkFaults : public FaultSandbox {
protected:
    /// Gives requests a moment to get somewhere, then lets the app's time run on whether they did or not.
    static void Live(double seconds)
    {
        (void)RunUntil([] { return !OutsideWork::IsPending() && !FrameLoop::Instance().WantsFrame(); }, 0.05);
        PassTime(seconds);
    }

    void RestartThroughFaults()
    {
        Launch(true);
        for (int seconds = 0; !QuickStart::Instance || !QuickStart::Instance->IsStarted(); seconds += 2) {
            ASSERT_LT(seconds, 120) << "the start never ended";
            Live(2);
        }
    }

    static std::vector<ParseObjectPtr> OnServer(const QString& className)
    {
        ParseQuery query(className);
        const ResponsePromise answer = query.WhereEqualTo("Owner", FitnessUser::ParseUser()).Limit(1000).FindAsync();
        EXPECT_TRUE(RunUntil([&] { return answer.IsCompleted(); }, 30));
        return answer.Result().ListResults(className).value();
    }

    void LoadEveryDay()
    {
        FoodLogManager::Instance->LoadExtendedDays();
        Settle();
    }
};

TEST_F(NetworkFaults, DeviceServerAndASecondDeviceAgreeOnceTheNetworkHeals)
{
    FaultyProxy proxy;
    m_serverUrl = proxy.Url();
    StartDietOnline();
    const QString email = ConvertAccount();

    const std::array faults{FaultyProxy::Refuse,    FaultyProxy::CutRequest,  FaultyProxy::CutReply, FaultyProxy::Hang,
                            FaultyProxy::HoldReply, FaultyProxy::ServerError, FaultyProxy::HtmlPage};
    const std::array methods{"", "POST", "PUT", "GET"};
    const std::array daysAgo{0, 0, 1, 2, 5, 9, 20, 45, 200};
    Diary expected;
    for (int step = 0; step < 60; ++step) {
        SCOPED_TRACE(step);
        proxy.Spoil(faults[Below(faults.size())], methods[Below(methods.size())], {}, 1 + Below(3));
        const DayLogPtr log = EatOn(daysAgo[Below(daysAgo.size())]);
        QStringList& entries = expected[log->LogDate()];
        entries.append(log->FoodToday().back().InstanceID);
        if (entries.size() > 1 && Below(4) == 0) {
            log->DeleteFood(log->FoodToday().front());
            entries.removeFirst();
        }
        Live(Below(3) == 0 ? Below(40) : 0.1);

        const int event = Below(10);
        if (event == 0)
            RestartThroughFaults();
        else if (event == 1)
            TheDevice().SetReachable(!TheDevice().IsReachable());
        else if (event < 5)
            proxy.Release();
        ASSERT_EQ(DiaryOnDevice(), expected);
    }

    proxy.Heal();
    proxy.Release();
    Live(1);
    Relaunch(true);
    EXPECT_EQ(DiaryOnDevice(), expected);

    Diary onServer;
    QStringList uniqueIDs;
    for (const ParseObjectPtr& object : OnServer("DayLog")) {
        uniqueIDs.append(object->Get<QString>("UniqueID"));
        for (const ParseValue& text : object->Get<ParseList>("SerializedFood"))
            onServer[object->Get<DateTime>("LogDate")].append(EatenFood::DeSerialize(*text.To<QString>())->InstanceID);
    }
    EXPECT_EQ(onServer, expected);
    EXPECT_EQ(uniqueIDs.removeDuplicates(), 0);
    EXPECT_EQ(OnServer("FitnessLibrary").size(), 1u);

    Launch(true, "second");
    SignIn(email);
    Relaunch(true, "second");
    LoadEveryDay();
    EXPECT_EQ(DiaryOnDevice(), expected);
}

} // namespace
