/*
 * Drives the composer that puts two selfies of the diary side by side with their days, weights and
 * a caption, then saves, shares or offers the result. Each test fills a diary with encrypted
 * pictures before the composer opens, because the composer picks its sides and texts from the day
 * logs. The first tests talk to the composer and its popups directly; the last two tap through the
 * real window and look at the saved picture and at the requests sent to the server.
 */
#include "pictures/BeforeAfter.h"
#include "backend/account/ConnectionMonitor.h"
#include "backend/records/CloudFileReference.h"
#include "backend/services/Crypto.h"
#include "backend/services/SaveSystem.h"
#include "driver/fixtures/DietSandbox.h"
#include "model/diary/FoodLogManager.h"
#include "model/user/LocalUser.h"
#include "pictures/FairUseImage.h"
#include "support/FaultyProxy.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/StringPopup.h"

#include <QBuffer>

namespace {

class BeforeAfterTest : public DietSandbox {
protected:
    static LocalUser& User() { return *LocalUser::Instance; }
    static void Answer(int button) { Top<Popup>().ButtonPressed(button); }
    // Types into the open text popup and confirms it with button 1; the two frames let the answer
    // arrive and the popup go.
    static void Enter(const QString& text)
    {
        Top<StringPopup>().SetText(text);
        Top<StringPopup>().ButtonPressed(1);
        StepFrames(2);
    }
    /// On an account of the test server, and then offline.
    void StartSignedIn()
    {
        // The account needs the server, so the connection is cut only afterwards, both at the
        // device and in the monitor.
        StartDietOnline();
        TheDevice().SetReachable(false);
        ConnectionMonitor::SetIsOnline(false);
        StepFrames(2);
    }
    // Null when no composer is on the stack.
    static BeforeAfter* Composer() { return Toolbar::Instance->FindOnStack<BeforeAfter>(); }

    /// The diary began 19 days ago, so that today is day 20; the days given have a picture and, when not 0, a weight.
    static void Diary(const std::vector<std::pair<int, float>>& selfies)
    {
        const DateTime today = DateTime::Today().CalendarDate();
        // Day numbers count from this date, which is day 1, so it must be stored before logs are
        // looked up by number.
        SaveSystem::SetDate("FirstDayLogDate", today.AddDays(-19));
        FoodLogManager::Instance->CreateLog(today.AddDays(-19), true);
        for (const auto& [day, weight] : selfies) {
            // The day may already have a log, as day 1 does, and that one is then reused.
            DayLogPtr log = FoodLogManager::Instance->GetLog(day);
            if (!log)
                log = FoodLogManager::Instance->CreateLog(day, true);
            // The width tells the pictures apart later: day 3 is 33 pixels wide and day 20 is 50.
            QImage picture(30 + day, 40, QImage::Format_RGB32);
            // Strong red and blue with no green, a colour the capture test can recognise even
            // after JPEG compression.
            picture.fill(Qt::magenta);
            QBuffer jpeg;
            picture.save(&jpeg, "JPEG", 95);
            // Each selfie is encrypted with the key of its own log, so a picture attached to
            // another day could not be read.
            auto reference = std::make_shared<CloudFileReference>(
                "Selfie.jpg", *Orbisk::Crypto::encrypt(jpeg.data(), log->SelfieKey()));
            reference->FileType = CloudFileReference::SupportedType::ByteArray;
            log->SetSelfie(reference);
            log->SetWeightRecord(weight);
            log->SetDirty(true);
        }
    }

    /// Opens the composer and waits for its pictures.
    static BeforeAfter& Open()
    {
        Toolbar::Instance->PushBeforeAfterWindow();
        PassTime(1);
        // Checked here because the reference returned below would otherwise come from a null
        // pointer.
        if (!Composer())
            throw DriveError("The composer did not open");
        return *Composer();
    }
};

TEST_F(BeforeAfterTest, TheFirstAndLastSelfiesStandWithTheirWeightsAndTheDifference)
{
    struct Case {
        bool metric;
        QString before, after, caption;
    };
    const Case cases[] = {{false, "200 Lb", "185 Lb", "15 Lbs lost so far!"},
                          {true, "90.7 KG", "83.9 KG", "6.8 KG lost so far!"}};
    StartSignedIn();
    // Day 9 is neither first nor last and must not appear. Day 20 has no weight of its own and
    // shows the current 185, while day 3 shows its own 200 and not the start weight of 210.
    Diary({{3, 200}, {9, 195}, {20, 0}});
    User().SetStartWeightInLbs(210);
    User().SetCurrentWeightInLbs(185);
    for (const Case& expected : cases) {
        User().SetUsesMetric(expected.metric);
        BeforeAfter& composer = Open();
        EXPECT_EQ(composer.LeftTextDay, "Day 3");
        EXPECT_EQ(composer.RightTextDay, "Day 20");
        EXPECT_EQ(composer.LeftTextWeight, expected.before);
        EXPECT_EQ(composer.RightTextWeight, expected.after);
        EXPECT_EQ(composer.UserText, expected.caption);
        EXPECT_EQ(composer.LeftImage().width(), 33);
        EXPECT_EQ(composer.RightImage().width(), 50);
        EXPECT_FALSE(composer.LeftPicButtonShown() || composer.RightPicButtonShown());
        // The next round needs a fresh composer, as the texts are made for the unit in force when
        // it opens.
        composer.PopFromStack();
        StepFrames(2);
    }
}

TEST_F(BeforeAfterTest, EqualWeightsGainAndStoredTextsWinUntilTheyAreEditedAway)
{
    StartSignedIn();
    Diary({{3, 180}, {20, 180}});
    BeforeAfter& composer = Open();
    // No difference counts as a gain, so the caption never claims a loss of 0.
    EXPECT_EQ(composer.UserText, "0 Lbs gained so far!");

    composer.ChangeUserText();
    EXPECT_EQ(Top<StringPopup>().Title(), "Caption");
    Enter("Summer!");
    composer.ChangeLeftText();
    EXPECT_EQ(Top<StringPopup>().Title(), "Before Picture");
    Enter("January");
    EXPECT_EQ(composer.UserText, "Summer!");
    composer.PopFromStack();
    StepFrames(2);

    // The typed texts must outlast this change, but the weight beside the picture has to follow
    // it.
    FoodLogManager::Instance->GetLog(20)->SetWeightRecord(170);
    BeforeAfter& again = Open();
    EXPECT_EQ(again.UserText, "Summer!");
    EXPECT_EQ(again.LeftTextDay, "January");
    EXPECT_EQ(again.RightTextWeight, "170 Lb");
    again.ChangeUserText();
    Enter("");
    again.PopFromStack();
    StepFrames(2);
    // With the stored caption edited away, it is worked out again: 180 - 170.
    EXPECT_EQ(Open().UserText, "10 Lbs lost so far!");
}

TEST_F(BeforeAfterTest, WithoutTwoSelfiesItSaysSoAndNeverAsksForPromotion)
{
    StartSignedIn();
    BeforeAfter& empty = Open();
    EXPECT_EQ(Top<Popup>().Title(), "Add Selfies");
    EXPECT_EQ(empty.LeftTextDay, "No Selfie");
    EXPECT_EQ(empty.RightTextWeight, "--  Lb");
    EXPECT_EQ(empty.UserText, "Set in the Day Log!");
    // The hint has to be closed first, so that the next title read belongs to the refusal to save.
    Answer(1);
    empty.SaveImage(false);
    EXPECT_EQ(Top<Popup>().Title(), "Set Both Images");
    Answer(1);
    empty.PopFromStack();
    StepFrames(2);

    // A single selfie goes to the left, and only the right side offers its button to add a
    // picture.
    Diary({{5, 160}});
    BeforeAfter& one = Open();
    EXPECT_EQ(Top<Popup>().Title(), "Add Selfie");
    EXPECT_EQ(one.LeftTextDay, "Day 5");
    EXPECT_EQ(one.RightTextDay, "No Selfie");
    EXPECT_TRUE(one.RightPicButtonShown());
    Answer(1);
}

TEST_F(BeforeAfterTest, GalleryPicturesAreScaledAndASideIsRemovedOnlyOnYes)
{
    StartSignedIn();
    Diary({{3, 180}, {20, 170}});
    BeforeAfter& composer = Open();
    // Wider than the composer keeps: scaled by 0.75 to 750, the height of 249.75 loses its
    // fraction.
    QImage photo(1000, 333, QImage::Format_RGB32);
    photo.fill(Qt::cyan);
    ASSERT_TRUE(TheDevice().HandOver(photo));
    composer.PickLeftImage();
    PassTime(1);
    EXPECT_EQ(composer.LeftImage().size(), QSize(750, 249));

    // With no picture to hand over, the pick ends as if cancelled, and the selfie of day 20 that
    // stood there is gone from the composer.
    TheDevice().nextPicture.clear();
    composer.PickRightImage();
    PassTime(1);
    EXPECT_TRUE(composer.RightPicButtonShown()) << "A cancelled pick leaves the side empty";

    composer.RemovePicRequest(true);
    EXPECT_EQ(Top<Popup>().Title(), "Remove Left Picture?");
    // Button 1 is not Yes here, so the picture stays.
    Answer(1);
    EXPECT_FALSE(composer.LeftPicButtonShown());
    composer.RemovePicRequest(true);
    Answer(Popup::Yes);
    EXPECT_TRUE(composer.LeftPicButtonShown());
    EXPECT_TRUE(FoodLogManager::Instance->GetLog(3)->HasSelfie()) << "The day keeps its selfie";
}

TEST_F(BeforeAfterTest, AnOfferGoesAsAPrivateRecordWithTheAddressOfEMailAccountsOnly)
{
    FairUseImage image;
    EXPECT_FALSE(image.PublicRead || image.PublicWrite);
    // The fallback text shows whether a field was set at all, which a plain read could not tell.
    EXPECT_EQ(image.Get<QString>("DisplayName", "unset"), "");
    EXPECT_EQ(image.Get<QString>("Email", "unset"), "unset") << "Anonymous accounts send no address";
}

TEST_F(BeforeAfterTest, TheWindowSavesExactlyTheComposedPanelAndAFailedOfferKeepsTheName)
{
    StartSignedIn();
    Diary({{3, 180}, {20, 170}});
    Driver& app = OpenWindow();
    app.Tap("Menu");
    app.Tap("Before/After");
    app.See("10 Lbs lost so far!");
    const QQuickItem* panel = app.Reach("@RenderWindow");
    const QQuickItem* remove = app.Reach("@RemoveLeftButton");
    // The middle of the remove button in the panel's coordinates, which are also those of the
    // saved picture, as both have the same size.
    const QPoint underRemove = remove->mapToItem(panel, QPointF(remove->width() / 2, remove->height() / 2)).toPoint();

    TheDevice().galleryFull = true;
    app.Tap("Save to Gallery");
    app.See("could not be saved");
    EXPECT_FALSE(app.Has("camera roll"));
    app.Tap("OK");

    TheDevice().galleryFull = false;
    app.Tap("Save to Gallery");
    app.See("Is it okay if we use this photo for promotional purposes?");
    // The failed attempt before must have left nothing in the gallery.
    ASSERT_EQ(TheDevice().gallery.size(), 1u);
    const QImage saved = QImage::fromData(TheDevice().gallery.begin()->second);
    EXPECT_EQ(saved.size(), QSize(qRound(panel->width()), qRound(panel->height())));
    EXPECT_EQ(Composer()->GeneratedImage().size(), saved.size());
    // Had the button been captured too, its own colours would be here. The limits leave room for
    // the JPEG loss in the magenta.
    const QColor picture = saved.pixelColor(underRemove);
    EXPECT_GT(picture.red(), 200) << "The picture shows where its remove button is on the screen";
    EXPECT_GT(picture.blue(), 200);
    EXPECT_LT(picture.green(), 60);
    EXPECT_FALSE(Composer()->IsCapturing()) << "The controls come back after the capture";

    // This accepts the offer and sends it to the server, which fails because the device is
    // offline. The composer's own share button, tapped further down, hands a file to the device
    // instead.
    app.Tap("Share");
    app.See("Awesome! Feel free to add your name");
    app.Type("  Dana  ");
    app.Key("Enter");
    app.See("Error Sending");
    app.Tap("Okay");
    app.Tap("Save to Gallery");
    app.Tap("Share");
    // The name is kept just as it was typed, spaces included.
    EXPECT_EQ(Top<StringPopup>().Text(), "  Dana  ") << "What was typed waits for another try";
    Top<StringPopup>().ButtonPressed(1);
    app.See("Error Sending");
    app.Tap("Okay");

    app.Tap("@ShareButton");
    EXPECT_EQ(TheDevice().sharedFiles.size(), 1);
    app.See("Is it okay if we use this photo");
    app.Tap("Do NOT Share");
    TheDevice().failing = true;
    app.Tap("@ShareButton");
    app.See("could not be shared");
}

TEST_F(BeforeAfterTest, AnAcceptedOfferReachesTheServerAsAPictureWithTheNameAndOnlyAnAccountsAddress)
{
    FaultyProxy proxy;
    // The address has to be set before the start, so that all requests of the app pass through the
    // proxy, which records them.
    m_serverUrl = proxy.Url();
    StartDietOnline();
    Diary({{3, 180}, {20, 170}});
    // The diary's selfies are uploaded first; otherwise they would be counted among the files of
    // the offer.
    Settle();
    Driver& app = OpenWindow();
    app.Tap("Menu");
    app.Tap("Before/After");
    app.See("10 Lbs lost so far!");
    const auto offer = [&] {
        // Drops what was recorded earlier, so each offer is judged by its own requests.
        proxy.Forget();
        app.Tap("Save to Gallery");
        app.Tap("Share");
        app.Type("  Dana  ");
        app.Key("Enter");
        app.See("Thank you for sharing!");
        app.Tap("OK");
        const QList<FaultyProxy::Request> posts = proxy.Seen("POST", "classes/FairUseImage");
        const QList<FaultyProxy::Request> files = proxy.Seen("POST", "files/");
        EXPECT_EQ(files.size(), 1);
        EXPECT_TRUE(!files.isEmpty() && files[0].body.startsWith("\x89PNG")) << "The composed picture goes as PNG";
        // Unless exactly one record was posted, the empty result makes the checks for the name
        // fail.
        return posts.size() == 1 ? posts[0].body : QByteArray();
    };

    const QByteArray anonymous = offer();
    // The spaces around the typed name are gone in the record.
    EXPECT_TRUE(anonymous.contains(R"("DisplayName":"Dana")")) << anonymous.constData();
    // The record only refers to the picture, which is uploaded as a file of its own.
    EXPECT_TRUE(anonymous.contains(R"("__type":"File")")) << anonymous.constData();
    EXPECT_FALSE(anonymous.contains("Email")) << anonymous.constData();

    // The same session now has an account with an address, and that alone makes the second offer
    // carry one.
    const QString email = ConvertAccount();
    const QByteArray named = offer();
    EXPECT_TRUE(named.contains(R"("Email":")" + email.toUtf8() + '"')) << named.constData();
}

} // namespace
