/*
 * Drives the selfie window on a simulated device: a picture comes from the gallery, is previewed,
 * turned and approved, and is then looked for in the day's record, in the device's files and in
 * the requests that pass the proxy. The helpers answer whichever popup is on top, so their calls
 * have to follow the order in which the app shows its prompts. Tests that need a picture key sign
 * in first, because the key is built from ids that the server gives, and go offline afterwards.
 * Session puts a second kind of record behind the same window, to cover the mode that stores
 * without an approval.
 */
#include "pictures/SelfieWindow.h"
#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "backend/records/CloudFileReference.h"
#include "backend/services/Crypto.h"
#include "backend/services/SaveSystem.h"
#include "base/AppInfo.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "driver/fixtures/DietSandbox.h"
#include "model/user/LocalUser.h"
#include "pictures/SelfieSubject.h"
#include "support/FaultyProxy.h"
#include "ui/dialogs/Dialogs.h"

#include <QBuffer>

namespace {

class Selfies : public DietSandbox {
protected:
    // Presses a button by its number: 1 closes a plain message and means No in the question about
    // deleting, 2 chooses the gallery in the prompt for a picture.
    static void Answer(int button) { Top<Popup>().ButtonPressed(button); }
    static QString TopMessage() { return Top<Popup>().Message(); }
    static DayLogPtr Day() { return LocalUser::Instance->CurrentLog(); }
    // Null once the window has left the stack, which is how the tests tell that it closed.
    static SelfieWindow* Window() { return Toolbar::Instance->FindOnStack<SelfieWindow>(); }

    /// What the camera and the gallery hand over next.
    void Feed(QSize size) { ASSERT_TRUE(TheDevice().HandOver(TwoColourPhoto(size))); }

    /// Opens the window without the welcome message.
    static SelfieWindow& Open()
    {
        // With the tutorial pending, the welcome message would lie on top and the next Answer
        // would go to it instead of the prompt.
        SaveSystem::SetBool("SelfieTutorial", false);
        Toolbar::Instance->PushSelfieWindow();
        StepFrames(2);
        // An ASSERT returns without a value and cannot stand in a function that returns a
        // reference, so an exception ends the test before a null window is dereferenced.
        if (!Window())
            throw DriveError("The selfie window did not open");
        return *Window();
    }

    /// From the prompt on top, through the gallery.
    void PickFromGallery(QSize size)
    {
        // The device has to hold the picture before button 2 asks for it; the preview is filled
        // while the following second passes.
        Feed(size);
        ASSERT_EQ(TopMessage(), "How would you like to take your selfie?");
        Answer(2);
        PassTime(1);
    }

    /// A picture for the day, approved offline.
    void StoreDayPicture(QSize size)
    {
        // Needs the app to be offline: there the saved message follows the approval directly,
        // whereas online the window goes into loading and closes by itself.
        Open();
        PickFromGallery(size);
        Window()->ApproveImage();
        ASSERT_EQ(TopMessage(), "Your selfie has been saved!");
        Answer(1);
        StepFrames(2);
    }

    /// On an account of the test server, through the proxy.
    void StartSignedIn()
    {
        // The address is set before the start, so that the requests that make the account already
        // run through the proxy.
        m_serverUrl = m_proxy.Url();
        StartDietOnline();
    }
    void GoOffline()
    {
        // Cuts the device's network and sets the app's own idea of it too, so that the next action
        // takes the offline path without first having to discover the loss.
        TheDevice().SetReachable(false);
        ConnectionMonitor::SetIsOnline(false);
        StepFrames(2);
    }

    // The ending says nothing about the content: a day's picture lies here enciphered.
    static QStringList PictureFiles() { return Files::List(AppInfo::Current().DataDirectory, ".jpg"); }

    FaultyProxy m_proxy;
};

TEST_F(Selfies, APictureFromTheGalleryIsTurnedApprovedAndKeptEncipheredAcrossARestart)
{
    StartSignedIn();
    GoOffline();
    Toolbar::Instance->PushSelfieWindow();
    StepFrames(2);
    EXPECT_EQ(Top<Popup>().Title(), "Selfie");
    EXPECT_TRUE(TopMessage().startsWith("Welcome to the selfie window!"));
    EXPECT_FALSE(TopMessage().contains("can see them")) << "Whoever runs the server holds the key";
    Answer(1);
    EXPECT_TRUE(Window()->NoSelfiePreviewShown());
    PickFromGallery({3000, 4000});
    SelfieWindow& window = *Window();
    // The width becomes 750, a quarter of 3000, and the height follows with 4000 / 4 = 1000.
    EXPECT_EQ(window.PreviewImage().size(), QSize(750, 1000));
    EXPECT_FALSE(window.NoSelfiePreviewShown());
    EXPECT_TRUE(window.RotationButtonsShown());
    EXPECT_FALSE(Day()->HasSelfie()) << "Nothing is stored before the approval";

    const QImage upright = window.PreviewImage();
    // Four quarter turns have to give back the same pixels, not just the same size, so turning may
    // not scale or re-encode the preview.
    for (int turn = 0; turn < 4; ++turn)
        window.RotateLeft();
    EXPECT_EQ(window.PreviewImage(), upright);
    window.RotateRight();
    EXPECT_EQ(window.PreviewImage().size(), QSize(1000, 750));
    // Turned clockwise, the red top runs down the right-hand side.
    EXPECT_EQ(window.PreviewImage().pixelColor(990, 375), QColor(Qt::red));

    window.ApproveImage();
    EXPECT_EQ(TopMessage(), "Your selfie has been saved!");
    // Offline the approval succeeds on the device alone; the dirty mark is what makes a later
    // upload pick the day up.
    EXPECT_TRUE(Day()->Dirty());
    Answer(1);
    StepFrames(2);
    EXPECT_FALSE(Window());

    ASSERT_EQ(PictureFiles().size(), 1);
    const QByteArray stored = Files::Read(PictureFiles()[0]).value_or(QByteArray());
    EXPECT_TRUE(QImage::fromData(stored).isNull()) << "The device's copy is enciphered";
    // FF D8 opens a JPEG file. The check stands beside the decoding one because a damaged picture
    // in the clear would fail to decode as well.
    EXPECT_FALSE(stored.startsWith("\xFF\xD8"));

    // Started without a network, the app can take the picture from its own file alone, so this
    // also proves that the key can be rebuilt after a restart.
    Relaunch(false);
    Open();
    PassTime(1);
    EXPECT_EQ(Toolbar::Instance->CurrentState(), Window()) << "No prompt for a day that has its picture";
    EXPECT_EQ(Window()->PreviewImage().size(), QSize(1000, 750));
    // JPEG is lossy, so red is tested by a threshold here, while the preview before the approval
    // could be compared exactly.
    EXPECT_GT(Window()->PreviewImage().pixelColor(990, 375).red(), 200);
}

TEST_F(Selfies, PicturesAreScaledTo750PixelsWide)
{
    // Narrow pictures are enlarged and heights are rounded: 333 * 0.75 = 249.75 gives 250, and 1 *
    // 1.5 gives 2. For 10000 x 1 the height would be 0.075, and it is held at 1 so that the
    // picture does not become empty.
    const std::pair<QSize, QSize> cases[] = {
        {{3000, 4000}, {750, 1000}}, {{1000, 333}, {750, 250}}, {{500, 1}, {750, 2}}, {{10000, 1}, {750, 1}}};
    for (const auto& [from, to] : cases) {
        QImage picture(from, QImage::Format_RGB32);
        picture.fill(Qt::green);
        SelfieWindow::ResizeToPreview(picture);
        EXPECT_EQ(picture.size(), to) << from.width() << "x" << from.height();
    }
}

TEST_F(Selfies, ADeletedPictureLeavesThePreviewTheDeviceAndTheNextUpload)
{
    StartSignedIn();
    GoOffline();
    StoreDayPicture({400, 300});
    ASSERT_TRUE(Day()->HasSelfie());
    SelfieWindow& window = Open();
    // The stored picture needs this time to reach the preview; the question about deleting it is
    // expected right after.
    PassTime(1);
    window.RetakeImage();
    EXPECT_EQ(TopMessage(), "Permanently delete this image?");
    Answer(1);
    EXPECT_TRUE(Day()->HasSelfie()) << "No keeps it";

    window.RetakeImage();
    Answer(Popup::Yes);
    EXPECT_TRUE(window.PreviewImage().isNull());
    EXPECT_TRUE(window.NoSelfiePreviewShown());
    EXPECT_FALSE(window.RotationButtonsShown());
    EXPECT_EQ(TopMessage(), "How would you like to take your selfie?");
    // Closes the prompt without choosing a source, so the approval that follows meets an empty
    // preview.
    Answer(1);
    window.ApproveImage();
    EXPECT_EQ(Toolbar::Instance->CurrentState(), &window) << "Approving without a picture does nothing";
    EXPECT_FALSE(Day()->HasSelfie());
    // The reference outlives its picture: HasSelfie is false while Selfie() still gives an object,
    // whose Removed flag carries the deletion to the next upload. Dropping the reference at once
    // would lose that.
    EXPECT_TRUE(Day()->Selfie()->Removed) << "The upload clears the backend's picture";
    EXPECT_TRUE(Day()->Dirty());
    EXPECT_TRUE(PictureFiles().isEmpty());

    Relaunch(false);
    Open();
    EXPECT_EQ(TopMessage(), "How would you like to take your selfie?");
    EXPECT_FALSE(Day()->HasSelfie());
}

TEST_F(Selfies, SavingACopySaysSavedOnlyWhenTheGalleryTookIt)
{
    StartSignedIn();
    SelfieWindow& window = Open();
    Answer(1);
    window.SaveToDevice();
    EXPECT_EQ(Top<Popup>().Title(), "No Selfie");
    Answer(1);

    // Brings back the prompt that was closed above, since PickFromGallery expects it on top.
    window.PromptForPicture();
    PickFromGallery({300, 300});
    TheDevice().galleryFull = true;
    window.SaveToDevice();
    PassTime(1);
    EXPECT_EQ(Top<Popup>().Title(), "Error");
    EXPECT_TRUE(TheDevice().gallery.empty());
    Answer(1);

    TheDevice().galleryFull = false;
    // The same preview is saved again without a new pick, so a refused copy must leave the picture
    // in the window.
    window.SaveToDevice();
    PassTime(1);
    EXPECT_EQ(TopMessage(), "Saved!");
    ASSERT_EQ(TheDevice().gallery.size(), 1u);
    // The gallery's copy decodes directly, unlike the file in the data directory, and has the
    // preview's size: 300 x 300 enlarged to 750 x 750.
    EXPECT_EQ(QImage::fromData(TheDevice().gallery.begin()->second).size(), QSize(750, 750));
}

TEST_F(Selfies, APictureIsReadUnderEachKeyThatItsRecordHadAndAnUnreadableOneSaysSo)
{
    StartSignedIn();
    DayLogPtr day = Day();
    const QString id = day->ServerID();
    ASSERT_EQ(day->SelfieKey(), id + FitnessUser::ServerID());
    // A record whose id is known from its file alone keeps the key of its pictures.
    day->SetServerID({});
    // The record's id is empty at this point, and the stored one has to yield the same key, or
    // pictures enciphered earlier could no longer be read.
    day->SetStoredServerID(id);
    EXPECT_EQ(day->SelfieKey(), id + FitnessUser::ServerID());
    day->SetServerID(id);
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    QBuffer jpeg;
    ASSERT_TRUE(picture.save(&jpeg, "JPEG", 95));
    // Puts a picture into the record without the window, which would choose the key itself.
    const auto storeUnder = [&](const QString& key) {
        auto reference = std::make_shared<CloudFileReference>("Selfie.jpg", *Orbisk::Crypto::encrypt(jpeg.data(), key));
        reference->FileType = CloudFileReference::SupportedType::ByteArray;
        day->SetSelfie(reference);
    };
    // Reading has to accept the record's id joined with the user's as well as the user's id alone.
    for (const QString& key : {day->SelfieKey(), FitnessUser::ServerID()}) {
        storeUnder(key);
        EXPECT_EQ(day->SelfieImage().size(), QSize(20, 10));
    }

    // With a key that fits neither form the image is null, and the window turns that into an error
    // message and an empty preview.
    storeUnder("somebody else");
    EXPECT_TRUE(day->SelfieImage().isNull());
    SelfieWindow& window = Open();
    PassTime(1);
    EXPECT_EQ(Top<Popup>().Title(), "Error");
    EXPECT_TRUE(TopMessage().startsWith("There was an error loading your selfie."));
    Answer(1);
    EXPECT_TRUE(window.NoSelfiePreviewShown());
}

// The user's id is part of the key and is still empty here, so the approval has to refuse before
// anything reaches the record or the disk.
TEST_F(Selfies, BeforeTheAccountHasAServerIdAPictureIsNotStoredInTheClear)
{
    StartDiet();
    ASSERT_TRUE(FitnessUser::ServerID().isEmpty());
    Open();
    PickFromGallery({300, 400});
    Window()->ApproveImage();
    EXPECT_EQ(Top<Popup>().Title(), "Error");
    EXPECT_FALSE(Day()->HasSelfie());
    EXPECT_TRUE(PictureFiles().isEmpty());
    Answer(1);
    EXPECT_FALSE(Window()->PreviewImage().isNull()) << "The picture waits in the preview";
}

TEST_F(Selfies, AServerThatDoesNotTakeTheDayInTimeGetsOneMessageAndTheWindowStays)
{
    StartSignedIn();
    SelfieWindow& window = Open();
    PickFromGallery({300, 400});
    // Spoiled after the sign-in and the pick, so that the hanging request is the one that the
    // approval sends.
    m_proxy.Spoil(FaultyProxy::Hang);
    window.ApproveImage();
    EXPECT_TRUE(window.IsLoading());
    // Still waiting after 14 seconds and done after 16: the two checks enclose the moment at which
    // the window gives up.
    PassTime(14);
    EXPECT_TRUE(window.IsLoading());
    PassTime(2);
    EXPECT_FALSE(window.IsLoading());
    EXPECT_EQ(TopMessage(), "There was an error saving your Selfie. Please try again or contact support if the problem "
                            "persists.");
    Answer(1);
    // Leaves time for a second message to appear; with the window itself on top there was none.
    PassTime(2);
    EXPECT_EQ(Toolbar::Instance->CurrentState(), &window);
    EXPECT_TRUE(Day()->HasSelfie()) << "The picture stays for a later upload";
    m_proxy.Heal();
    // Heal lets new requests pass, but those already hanging have to be released as well before
    // the app can settle.
    m_proxy.Release();
    Settle();
}

TEST_F(Selfies, ADeletionMadeOfflineReachesTheServerAfterARestart)
{
    StartSignedIn();
    SelfieWindow& window = Open();
    PickFromGallery({300, 400});
    window.ApproveImage();
    ASSERT_TRUE(RunUntil([] { return !Window(); }, 20));
    // A URL shows that the server holds the file, without which there would be nothing to delete
    // there.
    ASSERT_FALSE(Day()->Selfie()->URL().isEmpty());

    // Later than the server's copy, so that the device's wins when they meet.
    Clock::Advance(TimeSpan::FromMinutes(5));
    GoOffline();
    Open();
    PassTime(1);
    Window()->RetakeImage();
    Answer(Popup::Yes);
    Answer(1);
    StepFrames(2);
    // The first restart is offline, so the deletion has to be read back from the disk before it
    // can be sent.
    Relaunch(false);
    EXPECT_FALSE(Day()->HasSelfie());
    // Clears the recorded requests, so that the bodies below come from the start that follows.
    m_proxy.Forget();
    Relaunch(true);
    Settle();
    const QByteArrayList bodies = m_proxy.Bodies("PUT", "classes/DayLog");
    ASSERT_FALSE(bodies.isEmpty());
    // An update that merely left the field out would keep the server's picture, so the deletion
    // has to be spelled out as an operation.
    EXPECT_TRUE(bodies.last().contains(R"("Selfie":{"__op":"Delete"})")) << bodies.last().constData();
}

/// A session of the fitness edition, as the window sees it.
class Session : public SelfieSubject {
public:
    explicit Session(DayLogPtr record)
        : m_record(std::move(record))
    {
    }

    // Lends the day log as the thing to be synchronised, which is why the test can watch Dirty and
    // Syncing on the day.
    SaveableSyncObject& Record() const override { return *m_record; }
    CloudFilePtr Selfie() const override { return m_selfie; }
    void SetSelfie(const CloudFilePtr& selfie) override { m_selfie = selfie; }
    // Two bytes or fewer count as no picture. The reference is dereferenced unchecked, so it
    // starts as an empty object instead of null.
    bool HasSelfie() const override { return m_selfie->Bytes().size() > 2; }
    QString SelfieKey() const override { return "session" + FitnessUser::ServerID(); }
    QImage SelfieImage() const override
    {
        // A failed decryption becomes an empty array and so a null image.
        return QImage::fromData(Orbisk::Crypto::decrypt(m_selfie->Bytes(), SelfieKey()).value_or(QByteArray()));
    }
    QString SelfieFileName() const override { return "7Selfie.jpg"; }
    void DeleteLocalCopy() override {}
    int SelfieRotation() const override { return m_rotation; }
    void SetSelfieRotation(int turns) override { m_rotation = turns; }

private:
    DayLogPtr m_record;
    CloudFilePtr m_selfie = std::make_shared<CloudFileReference>();
    int m_rotation = 0;
};

TEST_F(Selfies, ASessionStoresItsPictureAtOnceAndCountsItsTurns)
{
    StartSignedIn();
    GoOffline();
    const auto session = std::make_shared<Session>(Day());
    auto* window = Toolbar::Instance->Push<SelfieWindow>();
    // Set before the first frames, so that the welcome message is already the one for sessions.
    window->SetExerciseSession(session);
    StepFrames(2);
    EXPECT_TRUE(window->IsExerciseMode());
    EXPECT_TRUE(TopMessage().contains("progres pics and see how you're doing!\r\n\r\nPlease Note:"));
    Answer(1);
    PickFromGallery({800, 600});
    // The upload may already have begun, in which case the day can count as syncing instead of
    // dirty.
    EXPECT_TRUE(Day()->Dirty() || Day()->Syncing());
    EXPECT_TRUE(window->IsLoading());
    ASSERT_TRUE(session->HasSelfie()) << "A session keeps its picture without an approval";
    EXPECT_EQ(session->Selfie()->Filename, "7Selfie.jpg");
    // 600 * 750 / 800 is 562.5 and comes out as the even 562, just as 1.5 comes out as 2 for the
    // 500 x 1 picture.
    EXPECT_EQ(session->SelfieImage().size(), QSize(750, 562));

    QList<int> turns;
    for (int turn = 0; turn < 4; ++turn) {
        window->RotateLeft();
        turns << session->SelfieRotation();
    }
    window->RotateRight();
    turns << session->SelfieRotation();
    // A left turn adds one and wraps from 3 to 0; the right turn then goes back from 0 to 3.
    EXPECT_EQ(turns, QList<int>({1, 2, 3, 0, 3}));

    // Offline the server cannot take the session: the wait ends with the window closed and a message.
    PassTime(6);
    EXPECT_FALSE(Window());
    EXPECT_EQ(TopMessage(), "There was an error saving your Selfie. Please try again later or contact support.");
    Answer(1);

    // Shown again, the stored picture is turned by the count.
    window = Toolbar::Instance->Push<SelfieWindow>();
    window->SetExerciseSession(session);
    PassTime(1);
    // Three quarter turns swap the sides of the stored 750 x 562 picture, whose own bytes were
    // left unturned.
    EXPECT_EQ(window->PreviewImage().size(), QSize(562, 750));
    TheDevice().SetReachable(true);
    Settle();
}

TEST_F(Selfies, AnApprovedPictureIsEncipheredOnTheServerSeenOnTheOtherDeviceAndDeletedThere)
{
    FaultyProxy& proxy = m_proxy;
    m_serverUrl = proxy.Url();
    StartDietOnline();
    // An anonymous account has no address to sign in with on a second device, so it gets one
    // first.
    const QString email = ConvertAccount();
    SelfieWindow& window = Open();
    PickFromGallery({600, 800});
    window.ApproveImage();
    EXPECT_TRUE(window.IsLoading());
    ASSERT_TRUE(RunUntil([] { return !Window(); }, 20)) << "The window closes once the server has the day";
    EXPECT_FALSE(Day()->Dirty());
    ASSERT_FALSE(Day()->Selfie()->URL().isEmpty());

    Launch(false, "second");
    TheDevice().SetReachable(true);
    SignIn(email);
    // The picture's day has to come from the server: this device has its own data under the name
    // "second".
    Relaunch(true, "second");
    Open();
    // The bytes arrive some time after the window opens, so the preview is waited for.
    ASSERT_TRUE(RunUntil([] { return !Window()->PreviewImage().isNull(); }, 10));
    EXPECT_EQ(Window()->PreviewImage().size(), QSize(750, 1000));
    EXPECT_TRUE(QImage::fromData(Day()->Selfie()->Bytes()).isNull()) << "The server holds enciphered bytes only";

    proxy.Forget();
    Window()->RetakeImage();
    Answer(Popup::Yes);
    Answer(1);
    Settle();
    const QByteArrayList bodies = proxy.Bodies("PUT", "classes/DayLog");
    ASSERT_FALSE(bodies.isEmpty());
    EXPECT_TRUE(bodies.last().contains(R"("Selfie":{"__op":"Delete"})")) << bodies.last().constData();
}

} // namespace
