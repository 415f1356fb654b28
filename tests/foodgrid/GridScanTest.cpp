/*
 * Takes barcodes from the camera, a picture or the keyboard through the scanner and checks which
 * screen or question follows. A code is first compared with the user's own foods, and a match
 * opens the portion panel at once. Otherwise it goes to the search service, in some cases a second
 * time with a leading 0 added or removed, and ends in food cards or in the offer to add a new
 * food. The offline fixture reads the lookups from the log, while the online one puts a proxy
 * before the server to count, spoil or hold requests. Cases that loop return to the grid after
 * each round, because OpenScanner starts from there.
 */
#include "GridSandbox.h"
#include "backend/rest/HttpClient.h"
#include "base/Deployment.h"
#include "catalogue/ElasticDatabase.h"
#include "catalogue/nutrition/NutritionEditorWindow.h"
#include "catalogue/nutrition/VerifyNutritionWindow.h"
#include "catalogue/scanner/ScannerWindow.h"
#include "common/grid/GridLink.h"
#include "daylog/portions/PortionPanelWindow.h"
#include "support/BarcodePictures.h"
#include "support/FaultyProxy.h"
#include "ui/dialogs/StringPopup.h"

#include <QTemporaryDir>

/// The scanner over the grid, offline: every lookup in the search service finds nothing.
class GridScanTest : public GridSandbox {
protected:
    void SetUp() override
    {
        GridSandbox::SetUp();
        Make<GridLink>();
        Make<ElasticDatabase>();
        OpenGrid();
        // Granted up front so that OpenScanner meets no permission question; the case about
        // permissions clears it again.
        TheDevice().SetPermission(Device::Permission::Camera, Device::PermissionState::Granted);
    }

    // Null as soon as anything lies on top of the scanner, even if it is still on the stack.
    // Checks for a covered scanner use FindOnStack instead.
    static ScannerWindow* Scanner() { return qobject_cast<ScannerWindow*>(Top()); }

    /// Opens the scanner as the grid's scan control does, with the network there.
    ScannerWindow& OpenScanner()
    {
        // The grid refuses to scan without a network, so it is there just for the opening. Taking
        // it away again keeps the lookups that follow from reaching a service.
        TheDevice().SetReachable(true);
        Grid().ScanBarcode(true);
        TheDevice().SetReachable(false);
        StepFrames(2);
        EXPECT_TRUE(Scanner());
        return *Scanner();
    }

    /// Types the code into the scanner's manual entry.
    void Type(const QString& code)
    {
        Scanner()->ManuallyEnterCode();
        StepFrames();
        auto* popup = qobject_cast<StringPopup*>(Top());
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->Message(), "Enter UPC code.");
        popup->SetText(code);
        // Done stands for the keyboard's confirm key and hands the text to the scanner; setting
        // the text alone submits nothing.
        popup->KeyboardStatusChanged(StringPopup::KeyboardStatus::Done);
        StepFrames(3);
    }

    /// Shows the code to the camera, as a picture or as itself.
    void Show(const QString& how, const QString& code)
    {
        if (how == "typed")
            return Type(code);
        if (how == "camera") {
            TheDevice().ShowBarcode(code);
        } else {
            // The picture is written first and then offered as the gallery's next choice, so it
            // must be in place before ChoosePicture asks for it.
            TheDevice().nextPicture = WriteBarcodePicture(m_pictures.path(), Kind(code), code);
            ASSERT_FALSE(TheDevice().nextPicture.isEmpty()) << code.toStdString();
            Scanner()->ChoosePicture();
        }
        StepFrames(6);
    }

    // Picks the symbol to draw for a picture: text with a colon becomes a QR code, 12 characters a
    // UPC-A, and anything else an EAN-13. An 8-digit code would count as EAN-13 too, so the cases
    // that use one type it or show it to the camera.
    static QString Kind(const QString& code)
    {
        if (code.contains(u':'))
            return "QR";
        return code.size() == 12 ? "UPC-A" : "EAN-13";
    }

    /// The codes that went to the search service, in order.
    static QStringList Searched(const LogCapture& log)
    {
        QStringList codes;
        for (const QString& line : log.Text().split('\n')) {
            // The 21 is the length of the searched text with its trailing space, so the two have
            // to change together, and with the scanner's log line.
            if (const qsizetype at = line.indexOf("UPC was Searched as: "); at >= 0)
                codes << line.mid(at + 21).trimmed();
        }
        return codes;
    }

    static CustomFoodPtr StoreScanned(const QString& name, const QString& upc)
    {
        const CustomFoodPtr food = StoreFood(name, 150);
        food->SetUPC(upc);
        return food;
    }

    // Lives as long as the test, since the scanner reads a picture some frames after it was
    // written; the folder and its files are removed with the fixture.
    QTemporaryDir m_pictures;
};

TEST_F(GridScanTest, TheGridOpensTheScannerOnlyWithANetworkAndTheCamerasPermission)
{
    // The fixture starts offline, so the question about the network comes first and the camera is
    // not asked about.
    Grid().ScanBarcode(true);
    EXPECT_EQ(Question(), "The barcode scanner only works when you are connected to the internet. Please connect and "
                          "try again.");
    Answer(1);
    EXPECT_EQ(Top(), &Grid());

    TheDevice().SetReachable(true);
    TheDevice().permissions.clear();
    // ShouldAsk leaves the request open, as if the user had not yet answered the system's
    // question. The test gives the answer later through SetPermission.
    TheDevice().answerToRequests = Device::PermissionState::ShouldAsk;
    GridLink::Instance->ScanBarcode(false);
    EXPECT_EQ(Question(), "The barcode scanner only works with camera permissions enabled. Please allow access, no "
                          "images will be saved.");
    Answer(1);
    // The grid waits a minute for the answer. Permission that comes after 59 seconds still opens
    // the scanner, while after 61 seconds, further down, it opens nothing.
    PassTime(59);
    EXPECT_EQ(Top(), &Grid()) << "nothing opens before the answer";
    TheDevice().SetPermission(Device::Permission::Camera, Device::PermissionState::Granted);
    StepFrames(2);
    ASSERT_TRUE(Scanner());
    EXPECT_FALSE(Scanner()->OpenedFromGrid());
    EXPECT_TRUE(Scanner()->CameraShown());
    EXPECT_TRUE(TheDevice().scanning);

    Toolbar::Instance->PopToDefault();
    StepFrames(2);
    EXPECT_FALSE(TheDevice().scanning) << "the camera goes with the scanner";
    TheDevice().permissions.clear();
    Grid().ScanBarcode(true);
    Answer(1);
    PassTime(61);
    TheDevice().SetPermission(Device::Permission::Camera, Device::PermissionState::Granted);
    StepFrames(2);
    EXPECT_EQ(Top(), &Grid()) << "the wait for the answer has ended";

    TheDevice().camera = false;
    TheDevice().permissions.clear();
    Grid().ScanBarcode(true);
    StepFrames(2);
    ASSERT_TRUE(Scanner()) << "without a camera there is nothing to allow";
    EXPECT_TRUE(Scanner()->OpenedFromGrid());
    EXPECT_FALSE(Scanner()->CameraShown());
    EXPECT_EQ(Scanner()->CameraProblemTitle(), "No Camera");
    EXPECT_EQ(Scanner()->CameraProblem(), "No camera was found. Type the code, or choose a picture of it.");
    EXPECT_FALSE(TheDevice().scanning);
}

TEST_F(GridScanTest, ACodeOfTheUsersOwnFoodsOpensItsPortionPanelWithoutALookup)
{
    // A leading 0 more or less makes no difference in either direction: 001234567895 is found as
    // 0001234567895, and 0400638133390 as 400638133390. Spaces in typed text are dropped before
    // comparing.
    const struct {
        QString how;
        QString stored;
        QString shown;
    } cases[] = {
        {"camera", "001234567895", "001234567895"},
        {"camera", "001234567895", "0001234567895"},
        {"picture", "0400638133390", "400638133390"},
        {"typed", "001234567895", "0 01234 56789 5"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE((each.how + " " + each.shown).toStdString());
        const CustomFoodPtr food = StoreScanned("Rolled Oats " + each.stored, each.stored);
        food->SetIsDeleted(true);
        food->SetDirty(true);
        // The qualified call runs SyncObject's own SetDirty even if a subclass overrides it. It
        // clears the mark set one line above, so a food that is dirty after the scan was marked by
        // the scan.
        food->SyncObject::SetDirty(false);
        OpenScanner();
        // The capture starts once the scanner is open and covers just the handling of this code.
        const LogCapture log;
        Show(each.how, each.shown);
        auto* panel = qobject_cast<PortionPanelWindow*>(Top());
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->Food(), food);
        EXPECT_FALSE(food->IsDeleted()) << "a deleted food comes back";
        EXPECT_TRUE(food->Dirty() && food->HasUnsentChange()) << "and is saved to be sent";
        EXPECT_TRUE(Searched(log).isEmpty());
        Toolbar::Instance->PopToDefault();
        StepFrames(2);
        // Three of the cases store the same code. Without this the next round could find the food
        // of an earlier one, and the comparison with its own food would fail.
        food->SetUPC({});
    }
}

TEST_F(GridScanTest, QRCodesAndTextWithoutDigitsAreRefusedWithoutALookup)
{
    const QString qr = "It looks like you scanned a QR code. Please find the barcode and try again.";
    const QString barcodesOnly =
        "This field only works for barcodes. To search for a food, try the searchbar in the upper right.";
    // The picture cases are drawn as real QR codes because their text has a colon. The camera and
    // the keyboard hand over bare text, so there the address itself has to lead to the QR message.
    const struct {
        QString how;
        QString text;
        QString message;
    } cases[] = {
        {"picture", "https://example.com/p/7", qr},
        {"camera", "https://example.com/p/7", qr},
        {"typed", "http://example.com", qr},
        {"typed", "banana", barcodesOnly},
        {"typed", "   ", barcodesOnly},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE((each.how + " " + each.text).toStdString());
        OpenScanner();
        const LogCapture log;
        Show(each.how, each.text);
        EXPECT_EQ(Question(), each.message);
        EXPECT_TRUE(Searched(log).isEmpty());
        Answer(1);
        // The refusal takes the scanner down with it, unlike a picture without a code, after which
        // the scanner stays.
        EXPECT_EQ(Top(), &Grid());
    }
}

TEST_F(GridScanTest, AnUnknownCodeIsRetriedOnceInItsOtherLengthThenOfferedAsANewFood)
{
    // A 12-digit code is tried again with a 0 in front, and a 13-digit one that starts with 0 is
    // tried again without it. A 13-digit code with another first digit and an 8-digit code have no
    // second form, so they are looked up once.
    const std::pair<QString, QStringList> cases[] = {
        {"012345678905", {"012345678905", "0012345678905"}},
        {"0012345678905", {"0012345678905", "012345678905"}},
        {"4006381333931", {"4006381333931"}},
        {"96385074", {"96385074"}},
    };
    for (const auto& [code, searched] : cases) {
        OpenScanner();
        const LogCapture log;
        TheDevice().ShowBarcode(code);
        ASSERT_TRUE(RunUntil([] { return !Question().isEmpty(); }));
        EXPECT_EQ(Searched(log), searched);
        EXPECT_EQ(Question(), "This is a food we've never seen before, would you like to add it?");
        // Button 2 accepts the offer and button 1 declines it, as at the end of this case.
        Answer(2);
        // The editor is looked up on the stack because the popup for the new food's name already
        // lies on top of it.
        auto* editor = Toolbar::Instance->FindOnStack<NutritionEditorWindow>();
        ASSERT_TRUE(editor) << code;
        const auto food = std::dynamic_pointer_cast<CustomFood>(editor->EditedFood());
        ASSERT_TRUE(food);
        EXPECT_EQ(food->UPC(), searched.last()) << "the food carries the form that was looked up last";
        EXPECT_NE(food->ID(), food->UPC());
        EXPECT_TRUE(editor->CreateNewBrandedFood);
        EXPECT_TRUE(editor->ScannedFromFoodGrid);
        EXPECT_FALSE(Toolbar::Instance->FindOnStack<ScannerWindow>());
        Toolbar::Instance->PopToDefault();
        StepFrames(2);
    }

    OpenScanner();
    Type("96385074");
    ASSERT_TRUE(RunUntil([] { return !Question().isEmpty(); }));
    Answer(1);
    EXPECT_EQ(Top(), &Grid()) << "no new food";
}

TEST_F(GridScanTest, AFoodAddedUnderTheRetriedFormIsFoundWhenThePackageIsScannedAgain)
{
    // The unknown code is looked up as 012345678905 and then as 0012345678905, and the new food
    // keeps the second form. The package still shows the first, so the later scan has to match
    // across the leading 0.
    OpenScanner();
    TheDevice().ShowBarcode("012345678905");
    ASSERT_TRUE(RunUntil([] { return !Question().isEmpty(); }));
    Answer(2);
    auto* editor = Toolbar::Instance->FindOnStack<NutritionEditorWindow>();
    ASSERT_TRUE(editor);
    const FoodPtr food = editor->EditedFood();
    auto* name = qobject_cast<StringPopup*>(Top());
    ASSERT_TRUE(name) << "a new food asks for its name first";
    name->SetText("Crispbread");
    name->KeyboardStatusChanged(StringPopup::KeyboardStatus::Done);
    StepFrames(2);
    editor->Save();
    StepFrames(3);
    auto* logged = qobject_cast<PortionPanelWindow*>(Top());
    ASSERT_TRUE(logged) << "the saved food opens in the grid's portion panel";
    EXPECT_EQ(logged->Food(), food);
    Toolbar::Instance->PopToDefault();
    StepFrames(2);

    OpenScanner();
    const LogCapture log;
    TheDevice().ShowBarcode("012345678905");
    StepFrames(3);
    auto* panel = qobject_cast<PortionPanelWindow*>(Top());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Food(), food);
    EXPECT_TRUE(Searched(log).isEmpty());
}

TEST_F(GridScanTest, TheScannerTakesOneCodeAScanAndLeavesWhenCoveredWhileIdle)
{
    OpenScanner();
    const LogCapture log;
    TheDevice().ShowBarcode("96385074");
    // No frame runs between the two codes, so the second arrives while the first is being handled
    // and must be dropped. The first has no other length to retry, which leaves exactly one
    // lookup.
    TheDevice().ShowBarcode("4006381333931");
    ASSERT_TRUE(RunUntil([] { return !Question().isEmpty(); }));
    EXPECT_EQ(Searched(log), QStringList{"96385074"});
    Answer(1);

    OpenScanner();
    Scanner()->ManuallyEnterCode();
    StepFrames(2);
    EXPECT_TRUE(Toolbar::Instance->FindOnStack<ScannerWindow>()) << "the scanner waits under its own popup";
    EXPECT_FALSE(TheDevice().scanning);
    qobject_cast<StringPopup*>(Top())->Cancel();
    StepFrames(3);
    ASSERT_TRUE(Scanner());
    EXPECT_TRUE(TheDevice().scanning) << "the camera looks again";

    // A message from elsewhere covers the scanner while it is doing nothing, and the scanner then
    // leaves the stack. Its own popup above did not have that effect.
    Toolbar::Instance->ShowMessage("Something else", "OK");
    StepFrames(2);
    EXPECT_FALSE(Toolbar::Instance->FindOnStack<ScannerWindow>());
    EXPECT_FALSE(TheDevice().scanning);
}

TEST_F(GridScanTest, APictureWithoutACodeIsSaidSoAndTheScannerStays)
{
    QImage blank(300, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    ASSERT_TRUE(TheDevice().HandOver(blank));
    OpenScanner();
    Scanner()->ChoosePicture();
    // Checked before any frame runs: the camera has to stop within ChoosePicture itself.
    EXPECT_FALSE(TheDevice().scanning) << "the camera rests while the gallery is open";
    StepFrames(6);
    EXPECT_EQ(Question(), "No barcode was found in that picture. Choose one where the whole code is sharp, or type "
                          "its digits instead.");
    EXPECT_TRUE(Toolbar::Instance->FindOnStack<ScannerWindow>());
    Answer(1);
    ASSERT_TRUE(Scanner());
    EXPECT_TRUE(TheDevice().scanning);

    // An empty path stands for a gallery closed without a choice. No question follows, and the
    // camera starts again.
    TheDevice().nextPicture.clear();
    Scanner()->ChoosePicture();
    StepFrames(6);
    ASSERT_TRUE(Scanner()) << "a cancelled choice leaves the scanner as it was";
    EXPECT_TRUE(TheDevice().scanning);
}

/// The scanner over the grid with the test server's search service, behind a proxy that can spoil its replies.
class GridScanOnlineTest : public GridScanTest {
protected:
    // Members are built before the constructor's body runs, so the proxy already has its address
    // here. It has to be set before SetUp, where StartOnline connects.
    GridScanOnlineTest() { m_serverUrl = m_proxy.Url(); }

    // Takes the place of the offline SetUp instead of extending it, since the diary has to start
    // online. It therefore stores the goal and creates today's log itself before the grid opens.
    void SetUp() override
    {
        StartOnline();
        StoreGoal();
        Logs().CreateLog(DateTime::Today(), true);
        Make<GridLink>();
        Make<ElasticDatabase>();
        OpenGrid();
        TheDevice().SetPermission(Device::Permission::Camera, Device::PermissionState::Granted);
    }

    /// Opens the scanner and waits for a lookup of the code to end, in the card chooser or a question. A request that
    /// the proxy holds is left to time out.
    void Scan(const QString& how, const QString& code)
    {
        OpenScanner();
        // OpenScanner leaves the device offline, so the network has to return before the code is
        // shown.
        TheDevice().SetReachable(true);
        Show(how, code);
        const auto ended = [] { return !Toolbar::Instance->FindOnStack<ScannerWindow>() || !Question().isEmpty(); };
        // Each round ends with the lookup or with one more request held by the proxy; a held one
        // is then pushed past its timeout by moving the clock. A code needs two requests at most,
        // its own form and the retried one, so three rounds are enough.
        for (int request = 0; request < 3 && !ended(); ++request) {
            const qsizetype held = m_proxy.HeldCount();
            ASSERT_TRUE(RunUntil([&] { return ended() || m_proxy.HeldCount() > held; }, 60))
                << "the lookup of " << code << " never ends";
            if (!ended())
                PassTime(HttpClient::TimeoutSeconds + 1);
        }
        ASSERT_TRUE(ended()) << code;
    }

    static VerifyNutritionWindow* Cards() { return qobject_cast<VerifyNutritionWindow*>(Top()); }

    FaultyProxy m_proxy;
};

TEST_F(GridScanOnlineTest, AKnownCodeShowsTheServicesFoodAsACardWithItsSugarAlcohol)
{
    // The typed code has 12 digits, 049000006346, and the service knows it just with a 0 in front,
    // so its card comes from the retry. The other two are found in the form they were scanned in.
    const struct {
        QString how;
        QString code;
        QString searched;
        QString name;
        float sugarAlcohol;
    } cases[] = {
        {"picture", "4006381333931", "4006381333931", "Dark Chocolate Bar, No Sugar Added", 9},
        {"typed", "0 49000 00634 6", "0049000006346", "Sparkling Lemon Water", 0},
        {"camera", "001234567895", "001234567895", "Rolled Oats", 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE((each.how + " " + each.code).toStdString());
        Scan(each.how, each.code);
        auto* cards = Cards();
        ASSERT_TRUE(cards);
        EXPECT_TRUE(cards->ScannedFromFoodGrid);
        EXPECT_EQ(cards->Upc(), each.searched);
        ASSERT_EQ(cards->Cards()->All().size(), 2u) << "the food's card and the blank one";
        const FoodPtr food = cards->Cards()->At(0)->Label()->MyFood();
        ASSERT_TRUE(food);
        EXPECT_EQ(food->DisplayName(), each.name);
        EXPECT_FLOAT_EQ(food->SugarAlcohol(), each.sugarAlcohol);
        Toolbar::Instance->PopToDefault();
        StepFrames(2);
    }
}

TEST_F(GridScanOnlineTest, AcceptingAScannedFoodConfirmsTheStoredOneInsteadOfMakingAnother)
{
    Scan("camera", "001234567895");
    auto* cards = Cards();
    ASSERT_TRUE(cards);
    // Keeps hold of the very food the card shows. Its server ID is empty until the create is
    // answered, and the answer must land on this object and name the food already stored.
    const auto shown = std::dynamic_pointer_cast<BrandedFood>(cards->Cards()->At(0)->Label()->MyFood());
    ASSERT_TRUE(shown);
    cards->AcceptCard(0);
    ASSERT_TRUE(RunUntil([&] { return !shown->ServerID().isEmpty(); }, 30));
    EXPECT_EQ(shown->ServerID(), "upc-001234567895") << "answered as the create of the food that was shown";
}

TEST_F(GridScanOnlineTest, AnUnknownCodeBecomesANewFoodProposedForTheCatalogue)
{
    Scan("typed", "000000000017");
    EXPECT_EQ(Question(), "This is a food we've never seen before, would you like to add it?");
    Answer(2);
    auto* editor = Toolbar::Instance->FindOnStack<NutritionEditorWindow>();
    ASSERT_TRUE(editor);
    auto* name = qobject_cast<StringPopup*>(Top());
    ASSERT_TRUE(name);
    name->SetText("Seed Crackers");
    name->KeyboardStatusChanged(StringPopup::KeyboardStatus::Done);
    StepFrames(2);
    // Clears the requests recorded so far, so the proposal found below was sent by this save.
    m_proxy.Forget();
    editor->Save();
    ASSERT_TRUE(RunUntil([this] { return !m_proxy.Seen("POST", "classes/NewBrandedFood").isEmpty(); }, 60));
    const QByteArray proposal = m_proxy.Seen("POST", "classes/NewBrandedFood").front().body;
    EXPECT_TRUE(proposal.contains("Seed Crackers")) << proposal.toStdString();
    EXPECT_TRUE(proposal.contains("0000000000017")) << "the retried form: " << proposal.toStdString();
}

TEST_F(GridScanOnlineTest, AServiceThatIsDownHangsOrAnswersAPageEndsTheWaitWithTheUnknownCodeQuestion)
{
    const std::pair<QString, FaultyProxy::Fault> faults[] = {
        {"error", FaultyProxy::ServerError},
        {"page", FaultyProxy::HtmlPage},
        {"cut", FaultyProxy::CutRequest},
        {"hang", FaultyProxy::Hang},
    };
    for (const auto& [label, fault] : faults) {
        SCOPED_TRACE(label.toStdString());
        m_proxy.Spoil(fault, "POST", "/v1/engines");
        m_proxy.Forget();
        // The service knows this code, as the case with the cards shows, so the question about an
        // unknown food can come from the fault alone.
        Scan("typed", "4006381333931");
        EXPECT_EQ(Question(), "This is a food we've never seen before, would you like to add it?");
        EXPECT_EQ(m_proxy.Seen("POST", "/v1/engines").size(), 1)
            << "a 13-digit code without a leading 0 is not retried";
        Answer(1);
        EXPECT_EQ(Top(), &Grid());
        // Both steps are needed before the next fault: Heal ends the spoiling of new requests, and
        // Release lets go of those already held.
        m_proxy.Heal();
        m_proxy.Release();
        StepFrames(2);
    }

    // Goes around the proxy to a local port where no service answers, so the connection itself
    // fails. This code is in the catalogue too, under its 13-digit form.
    Deployment::Current().SearchAddress = "http://127.0.0.1:1";
    Scan("typed", "049000006346");
    EXPECT_EQ(Question(), "This is a food we've never seen before, would you like to add it?");
}
