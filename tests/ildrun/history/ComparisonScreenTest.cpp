/*
 * Drives the before/after comparison of a fast through its photos, captions, saving and sharing,
 * against a simulated device and a test server reached through a proxy. Pictures enter in two
 * steps: Feed arms the device, then Pick answers the dialog of one side, so Feed has to come
 * first. The tests read the outcome from the screen, the fast, the data directory, the gallery and
 * the requests recorded by the proxy. Tests that need the server begin with StartSignedIn. The
 * last two work mostly through the texts and buttons of the window.
 */
#include "ildrun/history/ComparisonScreen.h"
#include "backend/account/ConnectionMonitor.h"
#include "backend/records/CloudFileReference.h"
#include "backend/services/SaveSystem.h"
#include "base/AppInfo.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "ildrun/history/HistorySandbox.h"
#include "model/diary/FastLogManager.h"
#include "model/user/LocalUser.h"
#include "support/FaultyProxy.h"
#include "ui/dialogs/StringPopup.h"
#include "ui/layout/DisplayDateTime.h"

namespace {

class ComparisonScreenTest : public HistorySandbox {
protected:
    // Null while no comparison is on the stack. Open turns that into an error; Pick and Close
    // expect an open screen.
    static ComparisonScreen* Screen() { return Bar().FindOnStack<ComparisonScreen>(); }
    static ComparisonScreen& Open()
    {
        Bar().PushComparison();
        PassTime(1);
        // A googletest ASSERT can only leave a function that returns void. This one returns a
        // reference, so a missing screen is reported by throwing.
        if (!Screen())
            throw DriveError("The comparison did not open");
        return *Screen();
    }
    static void Close()
    {
        Screen()->PopFromStack();
        StepFrames(2);
    }
    // Made at run time with the app's own formatter, so the expected captions follow the day on
    // which the test runs.
    static QString Today() { return DisplayDateTime::DateToCalendarFormat(DateTime::Now(), false, false); }

    /// What the camera and the gallery hand over next.
    void Feed(QSize size) { ASSERT_TRUE(TheDevice().HandOver(TwoColourPhoto(size))); }
    /// Through the dialog of the side: 2 is the gallery, 3 the camera.
    static void Pick(bool left, int button)
    {
        if (left)
            Screen()->PickLeftImage();
        else
            Screen()->PickRightImage();
        ASSERT_EQ(Top<Popup>().Message(), "How would you like to acquire your photo?");
        ASSERT_EQ(Top<Popup>().Title(), left ? "Before Photo" : "After Photo");
        Answer(button);
        PassTime(1);
    }
    void GoOffline()
    {
        // The device's network and the app's own online flag are separate states. They switch
        // together, so that the app does not believe in a network that the device lacks, or the
        // reverse.
        TheDevice().SetReachable(false);
        ConnectionMonitor::SetIsOnline(false);
        StepFrames(2);
    }
    void GoOnline()
    {
        TheDevice().SetReachable(true);
        ConnectionMonitor::SetIsOnline(true);
        StepFrames(2);
    }
    /// An account of the test server, through the proxy.
    void StartSignedIn()
    {
        // Has to be set before the start, so that the app's requests run through m_proxy, which
        // records them and can spoil them.
        m_serverUrl = m_proxy.Url();
        StartIldrunOnline();
    }
    static QStringList PictureFiles() { return Files::List(AppInfo::Current().DataDirectory, ".jpg"); }

    // Forget is called just before the step under test, so that Bodies and Seen return no earlier
    // requests.
    FaultyProxy m_proxy;
};

// Photos are brought to a width of 750 with their proportions kept: 3000 x 4000 is divided by 4
// and becomes 750 x 1000.
TEST_F(ComparisonScreenTest, AGalleryPhotoIsStoredScaledAndEncipheredAndTurnsInQuarters)
{
    StartSignedIn();
    const FastLogPtr fast = MakeEndedFast(30, 20, 176.4f);
    Settle();
    ComparisonScreen& screen = Open();
    EXPECT_EQ(screen.ActiveFast(), fast);
    EXPECT_TRUE(screen.LeftPicButtonShown() && screen.RightPicButtonShown());
    EXPECT_EQ(screen.LeftWeightText, "176.4 Lbs");
    EXPECT_EQ(screen.RightWeightText, "-- Lbs");

    Feed({3000, 4000});
    Pick(true, 2);
    EXPECT_EQ(screen.LeftImage().size(), QSize(750, 1000));
    EXPECT_FALSE(screen.LeftPicButtonShown());
    EXPECT_EQ(fast->BeforeSelfie()->Filename, "before.jpg");
    EXPECT_EQ(fast->BeforeSelfieImage().size(), QSize(750, 1000)) << "Stored enciphered under the fast's key";
    EXPECT_TRUE(QImage::fromData(fast->BeforeSelfie()->Bytes()).isNull()) << "Never in the clear";

    // Each turn adds 90 degrees and the fourth wraps to 0, not 360. The fifth turn, after the
    // loop, leaves 90, which differs from an unturned photo and so shows on the next visit that
    // the rotation was stored.
    QList<int> stored;
    for (int turn = 0; turn < 4; ++turn) {
        screen.RotatePhotoTexture(true);
        stored << fast->BeforeSelfieRotation();
    }
    EXPECT_EQ(stored, QList<int>({90, 180, 270, 0}));
    screen.RotatePhotoTexture(true);
    Settle();
    Close();

    // The photo and its turn come back on another visit.
    ComparisonScreen& again = Open();
    Settle();
    EXPECT_EQ(again.LeftImage().size(), QSize(750, 1000));
    EXPECT_EQ(again.LeftRotation(), 90);
    EXPECT_TRUE(again.RightPicButtonShown());

    Feed({750, 600});
    Pick(false, 2);
    // Converting to RGB32 takes the pixel format out of the comparison and leaves size and
    // colours.
    EXPECT_EQ(again.RightImage().convertToFormat(QImage::Format_RGB32), TwoColourPhoto({750, 600}))
        << "As wide as what is kept: kept pixel for pixel";
}

TEST_F(ComparisonScreenTest, CaptionsComeFromTheFastUntilTheUserTypesTheirOwn)
{
    StartIldrun();
    const FastLogPtr running = MakeFast(5, 16, 180);
    ComparisonScreen& screen = Open();
    EXPECT_EQ(running->BeforeDate(), Today()) << "A running fast takes today as its before date";
    EXPECT_EQ(screen.LeftText, "Before, " + Today());
    EXPECT_EQ(screen.LeftWeightText, "180 Lbs");
    Close();

    // Turns the running fast into a finished one by hand: it is neither the user's current fast
    // nor active any more, so the next visit shows its recorded dates and its end weight.
    LocalUser::Instance->CurrentFast.reset();
    running->SetFastActive(false);
    running->SetBeforeDate("11/30");
    running->SetAfterDate("12/01");
    running->SetEndWeight(176);
    running->SetDirty(true);
    LocalUser::Instance->SetUsesMetric(true);
    ComparisonScreen& finished = Open();
    EXPECT_EQ(finished.LeftText, "Before, 11/30");
    EXPECT_EQ(finished.RightText, "After, 12/01");
    // 176 pounds times 0.453592 is 79.83, shown with one decimal.
    EXPECT_EQ(finished.RightWeightText, "79.8 KG");

    finished.ChangeUserText();
    EXPECT_EQ(Top<StringPopup>().Title(), "Caption");
    Top<StringPopup>().SetText("Thirty days in");
    Top<StringPopup>().ButtonPressed(1);
    StepFrames(2);
    finished.ChangeRightWeightText();
    EXPECT_EQ(Top<StringPopup>().Message(), "What should your after weight caption say?");
    Top<StringPopup>().SetText("Lighter");
    Top<StringPopup>().ButtonPressed(1);
    StepFrames(2);
    // A typed caption is kept in SaveSystem and not in the fast, which is why another fast shows
    // it below.
    EXPECT_EQ(SaveSystem::GetString("FastBeforeAfterUserText"), "Thirty days in");
    Close();

    // For any fast, on the next visit.
    const FastLogPtr newer = MakeEndedFast(2, 1);
    ComparisonScreen& next = Open();
    EXPECT_EQ(next.ActiveFast(), newer);
    EXPECT_EQ(next.UserText, "Thirty days in");
    EXPECT_EQ(next.RightWeightText, "Lighter");
    // This caption was not typed over, so it is still built for the fast. Without a recorded
    // before date it shows today, while the fast itself stays at 00/00.
    EXPECT_EQ(next.LeftText, "Before, " + Today());
    EXPECT_EQ(next.LeftWeightText, "-- KG");
    EXPECT_EQ(newer->BeforeDate(), "00/00") << "A finished fast keeps its dates unless a photo arrives";
}

TEST_F(ComparisonScreenTest, ACancelledPickLeavesTheFastsDatesAlone)
{
    StartSignedIn();
    const FastLogPtr fast = MakeEndedFast(30, 20);
    fast->SetAfterDate("12/01");
    fast->SetDirty(true);
    Settle();
    ComparisonScreen& screen = Open();
    // With no picture to hand over, gallery and camera both come back empty. Button 1 further down
    // leaves the dialog without choosing a source, so three ways of cancelling are covered.
    TheDevice().nextPicture.clear();
    Pick(false, 2);
    Pick(false, 3);
    Screen()->PickRightImage();
    Answer(1);
    EXPECT_EQ(fast->AfterDate(), "12/01");
    EXPECT_EQ(screen.RightText, "After, 12/01");
    EXPECT_TRUE(screen.RightPicButtonShown());

    Feed({400, 300});
    Pick(false, 3);
    EXPECT_EQ(fast->AfterDate(), Today()) << "A photo that arrives dates the side";
    EXPECT_EQ(screen.RightText, "After, " + Today());
    // The width grows from 400 to 750, a factor of 1.875. The height would be 562.5 and is cut to
    // 562.
    EXPECT_EQ(screen.RightImage().size(), QSize(750, 562));
}

TEST_F(ComparisonScreenTest, ARemovedPhotoLeavesTheDeviceAndTheServer)
{
    StartSignedIn();
    const FastLogPtr fast = MakeEndedFast(30, 20);
    Settle();
    ComparisonScreen& screen = Open();
    Feed({300, 400});
    Pick(true, 2);
    screen.RotatePhotoTexture(true);
    Settle();
    // The photo must have reached both the server and the device first, or the checks after the
    // removal would pass with nothing removed.
    ASSERT_FALSE(fast->BeforeSelfie()->URL().isEmpty());
    ASSERT_FALSE(PictureFiles().isEmpty());

    screen.RemoveImageActivate(true);
    EXPECT_EQ(Top<Popup>().Message(), "Would you like to remove this photo?");
    Answer(Popup::No);
    EXPECT_FALSE(screen.LeftPicButtonShown());
    m_proxy.Forget();
    screen.RemoveImageActivate(true);
    Answer(Popup::Yes);
    EXPECT_TRUE(screen.LeftPicButtonShown());
    EXPECT_EQ(screen.LeftText, "Before");
    EXPECT_EQ(fast->BeforeSelfieRotation(), 0);
    EXPECT_TRUE(PictureFiles().isEmpty()) << "The device's copy goes at once";
    Settle();
    // The last PUT carries the final state. The field has to be sent as a delete operation,
    // because a field merely left out of an update keeps its value on the server.
    const QByteArrayList bodies = m_proxy.Bodies("PUT", "classes/FastLog");
    ASSERT_FALSE(bodies.isEmpty());
    EXPECT_TRUE(bodies.last().contains(R"("BeforeSelfie":{"__op":"Delete"})")) << bodies.last().constData();
    Close();

    // A new start loads the fast again, so the check does not rest on the object that was changed
    // in memory.
    RelaunchIldrun(true);
    Settle();
    const FastLogPtr reloaded = FastLogManager::Instance->LatestLog();
    EXPECT_FALSE(reloaded->HasBeforeSelfie()) << "The photo does not come back";
    EXPECT_TRUE(Open().LeftPicButtonShown());
}

// The fast gets its server id only after the photo was stored, so the photo has to stay readable
// across that change of identity.
TEST_F(ComparisonScreenTest, APhotoTakenBeforeTheFastReachedTheServerStillReadsAfterwards)
{
    StartSignedIn();
    GoOffline();
    const FastLogPtr fast = MakeEndedFast(30, 20);
    ASSERT_TRUE(fast->ServerID().isEmpty());
    Open();
    Feed({300, 400});
    Pick(true, 2);
    Close();

    GoOnline();
    fast->Register();
    Settle();
    ASSERT_FALSE(fast->ServerID().isEmpty());
    EXPECT_EQ(Open().LeftImage().size(), QSize(750, 1000));
    Close();

    // After a restart without a network the fast has only its stored id, under which the new photo goes.
    Clock::Advance(TimeSpan::FromMinutes(5));
    RelaunchIldrun(false);
    Open();
    Feed({400, 400});
    Pick(false, 2);
    Close();
    RelaunchIldrun(true);
    Settle();
    ComparisonScreen& online = Open();
    Settle();
    // The left photo dates from before the server id existed, the right one from the restart
    // without a network. 400 x 400 becomes 750 x 750.
    EXPECT_EQ(online.LeftImage().size(), QSize(750, 1000));
    EXPECT_EQ(online.RightImage().size(), QSize(750, 750));
}

TEST_F(ComparisonScreenTest, AFailedSaveSaysSoAndOnlyTheFirstSaveAsksForPromotion)
{
    StartSignedIn();
    MakeEndedFast(30, 20, 180, 175);
    Settle();
    Driver& app = OpenWindow();
    Bar().PushComparison();
    app.See("Before/After");
    app.Tap("Save to Gallery");
    app.See("You need to set both images before you can save.");
    app.Tap("OK");
    Feed({300, 400});
    app.Tap("@LeftPicButton");
    app.Tap("Use Gallery");
    app.Tap("@RightPicButton");
    app.Tap("Use Camera");
    app.See("175 Lbs");

    TheDevice().galleryFull = true;
    app.Tap("Save to Gallery");
    app.See("could not be saved");
    app.Tap("OK");
    // Gives the question the same three seconds in which it appears after a successful save;
    // checking sooner would prove nothing.
    app.Wait(3);
    EXPECT_FALSE(app.Has("promotional purposes")) << "No question after a failed save";

    TheDevice().galleryFull = false;
    app.Tap("Save to Gallery");
    app.Wait(3);
    app.See("Is it okay if we use this photo for promotional purposes?");
    EXPECT_EQ(TheDevice().gallery.size(), 1u);
    // The question counts as asked once it is shown, before any answer. The next save therefore
    // goes straight to its confirmation, although the answer was No.
    EXPECT_TRUE(LocalUser::Instance->HasAskedImageUse());
    app.Tap("No");
    app.Tap("Save to Gallery");
    app.Wait(3);
    app.See("has been saved to your pictures");
    EXPECT_FALSE(app.Has("promotional purposes"));
    EXPECT_EQ(TheDevice().gallery.size(), 2u);
}

TEST_F(ComparisonScreenTest, ConsentSendsThePictureWithTheNameAndNoAddressForAnAnonymousAccount)
{
    StartSignedIn();
    MakeEndedFast(30, 20);
    Settle();
    Driver& app = OpenWindow();
    Bar().PushComparison();
    app.See("Before/After");
    // One fed picture serves both picks. Both sides must be filled, since saving is refused
    // otherwise.
    Feed({300, 400});
    Screen()->PickLeftImage();
    app.Tap("Use Gallery");
    Screen()->PickRightImage();
    app.Tap("Use Gallery");
    m_proxy.Forget();

    // Only the record in FairUseImage fails; the picture itself goes to files/ by a separate
    // request.
    m_proxy.Spoil(FaultyProxy::ServerError, "POST", "classes/FairUseImage");
    app.Tap("Save to Gallery");
    app.Wait(3);
    app.Tap("Yes");
    app.See("Awesome! Feel free to add your name");
    app.Type("  Dana  ");
    app.Key("Enter");
    app.See("Error Sending");
    EXPECT_FALSE(app.Has("Image Sent")) << "A failed upload is not reported as sent";
    app.Tap("Okay");

    m_proxy.Heal();
    m_proxy.Forget();
    // Repeats the sending step alone, without another save or question. The spaces around the name
    // are trimmed before it is sent.
    Screen()->NameResult("  Dana  ");
    app.See("Thank you for sharing!");
    app.Tap("OK");
    const QList<FaultyProxy::Request> posts = m_proxy.Seen("POST", "classes/FairUseImage");
    // The failed attempt was forgotten above, so the retry must account for exactly one record
    // and, below, one uploaded file.
    ASSERT_EQ(posts.size(), 1);
    EXPECT_TRUE(posts[0].body.contains(R"("DisplayName":"Dana")")) << posts[0].body.constData();
    EXPECT_FALSE(posts[0].body.contains("Email")) << posts[0].body.constData();
    EXPECT_EQ(m_proxy.Seen("POST", "files/").size(), 1);
}

} // namespace
