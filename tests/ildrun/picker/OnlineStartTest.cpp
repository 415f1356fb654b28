/*
 * Starts fasts against a server reached through a proxy that can be told to fail the request
 * registering a FastLog, then heals it and looks at what is left of the failed start. Both tests
 * give the fixture the proxy's address before launching, and spoil the request after it. One
 * drives the screens directly, the other taps in a window and relaunches.
 */
#include "base/AppInfo.h"
#include "ildrun/picker/PickerFixture.h"
#include "support/FaultyProxy.h"

#include <QDir>

namespace {

class OnlineStartTest : public PickerFixture {};

TEST_F(OnlineStartTest, AFailedRegistrationSaysSoAndTheNextStartRegistersWithoutItsWeight)
{
    FaultyProxy proxy;
    m_serverUrl = proxy.Url();
    StartIldrunOnline();
    proxy.Spoil(FaultyProxy::ServerError, "POST", "classes/FastLog");

    SelectScreen& picker = Top<SelectScreen>();
    picker.EnterFast(36);
    StepFrames(2);
    Press(2);
    Enter("200");
    EXPECT_TRUE(picker.IsLoading());
    ASSERT_TRUE(RunUntil([&] { return !picker.IsLoading(); }, 60));
    EXPECT_EQ(Top<Popup>().Title(), "Try Again");
    EXPECT_EQ(Top<Popup>().Message(), "Sorry, something seems to have gone wrong with your fast. Please try again.");
    Press(1);
    EXPECT_FALSE(OnTimer());
    EXPECT_EQ(&Top<SelectScreen>(), &picker);

    // The same failure from the custom screen has its own dialog title.
    CustomTimeScreen& custom = OpenCustom();
    custom.EnterFastTime();
    ASSERT_TRUE(RunUntil([&] { return !custom.IsLoading(); }, 60));
    EXPECT_EQ(Top<Popup>().Title(), "Information");
    Press(1);
    Bar().Pop();
    StepFrames(2);

    proxy.Heal();
    // 36 hours asks for a weight again, and No must give NoWeight rather than the 200 typed
    // before.
    picker.EnterFast(36);
    StepFrames(2);
    Press(1);
    ASSERT_TRUE(RunUntilTimer());
    const FastLogPtr fast = User().CurrentFast;
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->StartWeight(), FastLog::NoWeight) << "the weight of the failed start is not reused";
    EXPECT_TRUE(fast->Registered());
    EXPECT_FALSE(fast->ServerID().isEmpty());
    EXPECT_FALSE(proxy.Seen("POST", "classes/FastLog").isEmpty());
}

TEST_F(OnlineStartTest, AStartThatFailsLeavesNoFastForTheNextStart)
{
    FaultyProxy proxy;
    m_serverUrl = proxy.Url();
    StartIldrunOnline();
    proxy.Spoil(FaultyProxy::ServerError, "POST", "classes/FastLog");
    Driver& app = OpenWindow();
    app.Tap("@Preset16");
    app.See("Try Again");
    app.Tap("OK");
    EXPECT_FALSE(OnTimer());
    // A file left here could be loaded at the relaunch below and bring the failed fast back.
    EXPECT_TRUE(QDir(AppInfo::DataPath(FastLog::ClassName())).entryList(QDir::Files).isEmpty());

    proxy.Heal();
    RelaunchIldrun(true);
    EXPECT_EQ(Bar().DefaultState, "SelectScreen");
    EXPECT_TRUE(Fasts().empty());
    EXPECT_FALSE(User().CurrentFast);
}

} // namespace
