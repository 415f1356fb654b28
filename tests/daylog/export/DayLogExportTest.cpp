/*
 * Runs the day log export from the main menu's day prompt to the mail file on the test's device,
 * and checks the mail's text and the dialogs that replace or delay it. The user's
 * HasExportedLogsToday flag links one export to the next: while it is set, the menu first offers a
 * spreadsheet instead of asking for a day. The online tests send the app's traffic through a proxy
 * that can fail or hold chosen requests, so they set the server address before the diet starts.
 */
#include "daylog/export/DayLogExport.h"

#include "backend/account/FitnessUser.h"
#include "daylog/day/DayLogFixture.h"
#include "daylog/export/ExportMail.h"
#include "device/MailFile.h"
#include "diet/menu/MainMenu.h"
#include "diet/navigation/Toolbar.h"
#include "model/food/CustomFood.h"
#include "support/FaultyProxy.h"

namespace {

class DayLogExportTest : public DayLogFixture {
protected:
    /// Starts the export from the main menu with the start day typed in.
    static void ExportFrom(int day)
    {
        Toolbar::Instance->PushMainMenu();
        StepFrames();
        Top<MainMenu>().ExportDayLogs();
        EnterNumber(QString::number(day));
    }

    /// The one mail file written so far.
    Device::Mail OnlyMail()
    {
        Settle();
        // Throws instead of returning an empty mail, so that a test with no file or with two stops
        // here and reports the count.
        if (TheDevice().mailFiles.size() != 1)
            throw DriveError(QString("%1 mail files").arg(TheDevice().mailFiles.size()));
        const auto mail = MailFile::Read(TheDevice().mailFiles[0]);
        if (!mail)
            throw DriveError("the mail file cannot be read");
        return *mail;
    }

    // The nutrients belong to a serving of 50 units, and diary amounts count servings: eating 2 is
    // exported as 100 units, 200 Calories and 25g Carbs.
    static std::shared_ptr<CustomFood> StoreFood(const QString& name, const QString& unit)
    {
        const auto food = std::make_shared<CustomFood>();
        food->SetDisplayName(name);
        food->SetCalories(100);
        food->SetCarbs(12.5f);
        food->SetServingSizeWeight(50);
        food->SetServingSizeLabelWeight(unit);
        food->SetDirty(true);
        FoodDatabase::Instance->AddObject(food);
        return food;
    }

    // Reads the property by name from whatever screen is on top. A screen without a "message"
    // gives an empty string, not an error.
    static QString LastDialogText() { return Stack().CurrentState()->property("message").toString(); }

    FaultyProxy m_proxy;
};

TEST_F(DayLogExportTest, TheMailHoldsEachKeptDayByMealWithWhatPeopleWroteEscaped)
{
    StartDiet();
    // A diary begun two days ago makes today day 3.
    BeginDiary(2);
    const auto ham = StoreFood("Ham & <Eggs>", "<slice>");
    Eat(ham->ID(), 2, {}, "Breakfast");
    // No food has this ID. The entry must still appear, as "Unknown" with zeros, and not be
    // dropped from the day.
    Eat("gone", 3, {}, "Snack");
    // An entry without a meal label is listed under Snacks, after the unknown food.
    Eat(ham->ID(), 1, {}, "");
    Eat(ham->ID(), 0.5f, {}, "Dinner");
    Today()->SetNotes("Up & down■NOTE■STRING▲112■B. SUGAR■STRING");
    Today()->SetWeightRecord(150.5f);

    ExportFrom(1);
    const Device::Mail mail = OnlyMail();
    EXPECT_EQ(mail.to, "");
    EXPECT_EQ(mail.subject, "My Food Logs");
    EXPECT_TRUE(mail.isHtml);
    EXPECT_TRUE(LocalUser::Instance->HasExportedLogsToday);

    const QString separator = QString(90, u'-') + "<br>";
    const QString gap3 = "&emsp;&emsp;&emsp;", gap4 = gap3 + "&emsp;";
    const QString hamLine = "Ham &amp; &lt;Eggs&gt;" + gap3
                            + " | %1 &lt;slice&gt; | %2 Calories  |  %3g Carbs  |  0g Fat  "
                              "|  0g Protein<br>";
    // One element for each line of the body, so blank lines count too. Today's header sums the
    // three ham portions: 200 + 100 + 50 Calories, and 25 + 12.5 + 6.25 = 43.75g Carbs, shown as
    // 43.8g, while the Dinner line keeps its 6.25g. In the notes the plain NOTE tag is left out,
    // and another tag goes before its text.
    const QStringList expected = {
        "Kindora Tressin Exercise Records",
        "DAY 1: " + Logs().GetLog(1)->LogDate().ToShortDateString()
            + " | 0 Calories |  0g Carbs |  0g Fat |  0g Protein | 150 LBS<br>",
        separator,
        "<br><br>",
        "",
        // Day 2 has no log.
        "DAY 3: " + Today()->LogDate().ToShortDateString()
            + " | 350 Calories |  43.8g Carbs |  0g Fat |  0g Protein | 150.5 LBS | Up &amp; down; B. SUGAR: 112<br>",
        separator,
        "Breakfast===<br><br>",
        hamLine.arg("100", "200", "25") + "<br>",
        "Snacks=====<br><br>",
        "Unknown" + gap4 + " | 0  | 0 Calories  |  0g Carbs  |  0g Fat  |  0g Protein<br>"
            + hamLine.arg("50", "100", "12.5") + "<br>",
        "Dinner=====<br><br>",
        hamLine.arg("25", "50", "6.25") + "<br>",
        "<br><br>",
        "",
        "",
    };
    EXPECT_EQ(mail.body.split(u'\n'), expected);
}

TEST_F(DayLogExportTest, SaysWhereTheMailIsWhenNothingOpensItAndWhenItCannotBeWritten)
{
    StartDiet();
    // The file is written even if no app opens it, and the dialog must then name its path.
    TheDevice().opensMail = false;
    ExportFrom(1);
    Settle();
    ASSERT_EQ(TheDevice().mailFiles.size(), 1);
    EXPECT_TRUE(LastDialogText().contains(TheDevice().mailFiles[0])) << LastDialogText().toStdString();
    Answer(1);

    TheDevice().failing = true;
    // The first export set this flag. Left set, it would bring up the spreadsheet question in
    // place of the day prompt that the next lines answer.
    LocalUser::Instance->HasExportedLogsToday = false;
    Top<MainMenu>().ExportDayLogs();
    EnterNumber("1");
    Settle();
    EXPECT_TRUE(LastDialogText().startsWith("The mail could not be saved")) << LastDialogText().toStdString();
}

TEST_F(DayLogExportTest, VolumesBecomeMillilitresOnlyForSpoonsAndCups)
{
    struct Case {
        float amount;
        QString label;
        float metricAmount;
        QString metricLabel;
    };
    // Millilitres are rounded to whole numbers, so two tbsp give 30 and half a tsp gives 2. Other
    // labels, the empty one included, keep label and amount as they are, even the fraction in 2.5.
    const Case cases[] = {
        {2, "tbsp", 30, "ML"}, {0.5f, "tsp", 2, "ML"}, {1, "Cups", 237, "ML"},
        {1, "cup", 237, "ML"}, {3, "oz", 3, "oz"},     {2.5f, "", 2.5f, ""},
    };
    for (const Case& c : cases) {
        for (const bool millilitres : {false, true}) {
            ExportMail mail;
            mail.UsesMLVolume = millilitres;
            float amount = c.amount;
            QString label = c.label;
            // Changes both arguments in place, hence the fresh copies in each round.
            mail.LocalizePortion(amount, label);
            EXPECT_EQ(amount, millilitres ? c.metricAmount : c.amount) << c.label.toStdString();
            EXPECT_EQ(label, millilitres ? c.metricLabel : c.label) << c.label.toStdString();
        }
    }

    // Body weight follows a flag of its own, apart from the one for volumes. A log with nothing in
    // it still shows a weight, as 0.
    ExportMail metric;
    metric.UsesMetric = true;
    DayLog empty;
    EXPECT_TRUE(metric.DayBlock(empty).contains("g Protein | 0 KG<br>")) << metric.DayBlock(empty).toStdString();
}

TEST_F(DayLogExportTest, ALongDiaryOrARepeatedExportOffersASpreadsheetThatNeedsAnAccount)
{
    StartDiet();
    // Today becomes day 100. Starting at day 11 exports 90 days, the most that go without a
    // question, and starting at day 10 makes 91.
    BeginDiary(99);
    ExportFrom(11);
    Settle();
    EXPECT_EQ(TheDevice().mailFiles.size(), 1) << "90 days go at once";

    Top<MainMenu>().ExportDayLogs();
    EXPECT_TRUE(LastDialogText().startsWith("You recently tried to export your logs"))
        << LastDialogText().toStdString();
    // Declining the spreadsheet clears the flag and goes straight on to the day prompt.
    Answer(Popup::No);
    EXPECT_FALSE(LocalUser::Instance->HasExportedLogsToday);
    EnterNumber("10");
    Settle();
    EXPECT_TRUE(LastDialogText().startsWith("You have more than 90 Day Logs")) << LastDialogText().toStdString();
    // Button 1 goes on with the mail in spite of the length, which gives the second file.
    Answer(1);
    Settle();
    EXPECT_EQ(TheDevice().mailFiles.size(), 2);

    Top<MainMenu>().ExportDayLogs();
    Answer(Popup::Yes);
    EXPECT_TRUE(LastDialogText().startsWith("We are unable to send daily tressin before you set up an account"));
}

TEST_F(DayLogExportTest, TheSpreadsheetRequestReachesSupportOrSaysItDidNot)
{
    m_serverUrl = m_proxy.Url();
    StartDietOnline();
    const QString email = ConvertAccount();
    // Set by hand to reach the spreadsheet question without exporting first.
    LocalUser::Instance->HasExportedLogsToday = true;

    m_proxy.Spoil(FaultyProxy::ServerError, "POST", "classes/SupportMessage");
    Toolbar::Instance->PushMainMenu();
    StepFrames();
    MainMenu& menu = Top<MainMenu>();
    menu.ExportDayLogs();
    Answer(Popup::Yes);
    EXPECT_EQ(menu.LoadingMessage, "Sending your spreadsheet request to support...");
    Settle();
    EXPECT_FALSE(menu.IsLoading());
    EXPECT_EQ(Top<Popup>().Title(), "Error Sending");
    Answer(1);

    m_proxy.Heal();
    // The failed request left the menu open, so the same menu can ask again. Success takes it off
    // the stack.
    menu.ExportDayLogs();
    Answer(Popup::Yes);
    ASSERT_TRUE(RunUntil([] { return Stack().CurrentState()->property("message").toString().contains("24 hours"); }));
    EXPECT_FALSE(Stack().FindOnStack<MainMenu>());
    const auto sent = m_proxy.Seen("POST", "classes/SupportMessage");
    // The proxy lists the spoiled request too, so the one that got through is the second.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_TRUE(
        sent[1].body.contains("Automatic Message: USER REQUESTED DAY LOG EXPORT TO [ " + email.toUtf8() + " ]."))
        << sent[1].body.constData();
}

TEST_F(DayLogExportTest, DaysOnlyTheBackendHoldsAreLoadedFirstWithinALimit)
{
    m_serverUrl = m_proxy.Url();
    StartDietOnline();
    BeginDiary(45);
    // With a diary begun 45 days ago today is day 46, so this log is day 6, the one looked for in
    // the mail below.
    const DayLogPtr old = Logs().CreateLog(DaysAgo(40), true);
    old->SetNotes("Walked far");
    old->SetDirty(true);
    Settle();
    const QString email = ConvertAccount();
    Launch(true, "second");
    SignIn(email);
    Relaunch(true, "second");
    ASSERT_TRUE(Logs().MayBeOnServerOnly(DaysAgo(40)));

    // Held back only now, since the sign-in and the relaunch before it need the server to answer.
    m_proxy.Spoil(FaultyProxy::Hang, "GET", "classes/DayLog");
    ExportFrom(1);
    StepFrames(2);
    MainMenu& menu = Top<MainMenu>();
    EXPECT_TRUE(menu.IsLoading());
    EXPECT_EQ(menu.LoadingMessage, "Loading your older days...");
    // One second past the limit the export must give up, although the request is still unanswered.
    PassTime(DayLogExport::ExtraDaysSeconds + 1);
    EXPECT_FALSE(menu.IsLoading());
    EXPECT_EQ(LastDialogText(), "There was an error retrieving your Day 2 log. Please try again and contact support if "
                                "problems persist.");
    EXPECT_TRUE(TheDevice().mailFiles.isEmpty());
    Answer(1);

    m_proxy.Heal();
    m_proxy.Release();
    // The failed attempt does not count as an export: the day prompt opens at once, without the
    // question about a recent one.
    menu.ExportDayLogs();
    EnterNumber("1");
    EXPECT_TRUE(OnlyMail().body.contains("DAY 6: ")) << OnlyMail().body.toStdString();
    EXPECT_TRUE(OnlyMail().body.contains(" | Walked far<br>"));
}

} // namespace
