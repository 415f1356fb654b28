#include "bench/Scenarios.h"

#include "backend/account/FitnessUser.h"
#include "backend/records/Server.h"
#include "bench/LiveApp.h"
#include "bench/Readings.h"
#include "driver/Driver.h"
#include "ildrun/navigation/IldrunToolbar.h"
#include "model/diary/FastLogManager.h"
#include "model/diary/FoodLogManager.h"
#include "model/food/CustomFood.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "shell/navigation/Toolbar.h"
#include "shell/startup/QuickStart.h"
#include "ui/stack/UIManager.h"

#include <QQuickItem>

namespace {

constexpr int DaysInFiveYears = 1825;
constexpr int CustomFoodCount = 2000;
constexpr int EntriesADay = 12;
constexpr double SecondsForWholeDiary = 900;

void WriteDiary(LiveApp& app, int days, int customFoods)
{
    app.StartFirstTime();
    FoodDatabase& database = *FoodDatabase::Instance;
    std::vector<FoodPtr> foods = database.GetAll();
    std::erase_if(foods, [](const FoodPtr& food) { return food->ID().startsWith("quick"); });
    const size_t packaged = foods.size();
    const QStringList kinds = {"Baked", "Fried", "Grilled", "Homemade", "Roasted", "Spicy", "Sweet"};
    for (int number = 0; number < customFoods; ++number) {
        const auto food = std::make_shared<CustomFood>();
        food->SetDisplayName(kinds[number / packaged % kinds.size()] + u' ' + foods[number % packaged]->DisplayName());
        food->SetCalories(40 + number % 200);
        food->SetCarbs(float(number % 23));
        food->SetFat(float(number % 7));
        food->SetProtein(float(number % 13));
        food->SetDirty(true);
        database.AddObject(food);
        foods.push_back(food);
    }

    const QStringList meals = {"Breakfast", "Lunch", "Dinner", "Snack"};
    for (int day = 0; day < days; ++day) {
        std::vector<EatenFood> entries;
        for (int entry = 0; entry < EntriesADay; ++entry) {
            // Today holds the same foods in every diary, so that the same header and warnings are drawn.
            entries.emplace_back(foods[size_t((days - 1 - day) * EntriesADay + entry) * 23 % foods.size()]);
            entries.back().MealLabel = meals[entry * meals.size() / EntriesADay];
        }
        const DayLogPtr log = FoodLogManager::Instance->CreateLog(DateTime::Today().AddDays(day + 1 - days), true);
        log->SetSerializedFood(EatenFood::SerializeAll(entries));
        // A weight a day and a blood-sugar note now and then, for the progress report.
        log->SetWeightRecord(190.0f - float(day) / 100 + float(day % 5) * 0.2f);
        if (day % 4 == 0)
            log->SetNotes(QString::number(90 + day % 50) + "■B. SUGAR■NUMBER");
        log->SetDirty(true);
    }
    app.Rest();
}

void AwaitSync(LiveApp& app)
{
    do {
        app.Rest(SecondsForWholeDiary);
    } while (FoodLogManager::Instance->IsOpeningExtendedDays());
    if (!Server::Instance->IsIdle() || Server::Instance->HasUnsentChanges())
        throw DriveError("the sync stopped short");
}

/// The benchmark makes up the account's address and password afresh for each run.
QString AccountName()
{
    return qEnvironmentVariable("KINDORA_BENCH_ACCOUNT");
}

void AwaitAccount(LiveApp& app, const std::function<void(FitnessUser::TaskCompleteCallback)>& start)
{
    std::optional<bool> failed;
    const QObject receiver;
    start({&receiver, [&](bool result, QString) { failed = result; }});
    app.Await(
        "the account", [&] { return failed.has_value(); }, 120);
    if (*failed)
        throw DriveError("the server refused the account");
}

void Upload(LiveApp& app)
{
    app.StartFirstTime();
    AwaitAccount(app, [](auto done) { FitnessUser::Instance->CreateAnonUser(done); });
    AwaitSync(app);
    AwaitAccount(app,
                 [](auto done) { FitnessUser::Instance->ChangeUsernamePassword(AccountName(), AccountName(), done); });
    AwaitSync(app);
}

void LogIn(LiveApp& app)
{
    app.Boot();
    app.Await("the start scene", [] { return !QuickStart::Instance.isNull(); });
    app.Rest();
    AwaitAccount(app, [](auto done) {
        FitnessUser::Instance->Login(AccountName(), AccountName(),
                                     {qApp, [done](bool accepted) { done(!accepted, {}); }});
    });
}

void Download(LiveApp& app)
{
    // The main thread is blocked for as long as a timer that is always due does not run.
    double last = NowMs();
    double longest = 0;
    QTimer pulse;
    pulse.setTimerType(Qt::PreciseTimer);
    pulse.callOnTimeout([&] {
        const double now = NowMs();
        longest = std::max(longest, now - std::exchange(last, now));
    });
    pulse.start(1);

    app.Start();
    AwaitSync(app);
    FoodLogManager::Instance->LoadExtendedDays();
    AwaitSync(app);
    if (FoodLogManager::Instance->GetLogCount() < DaysInFiveYears
        || FoodDatabase::Instance->GetAll().size() < CustomFoodCount)
        throw DriveError("the new device did not get the whole diary");
    Report("stall", longest);
}

void Search(LiveApp& app)
{
    app.Find("@SearchField")->forceActiveFocus();
    app.Rest();
    const QString word = "grilled ch";
    for (int key = 0; key < 2 * word.size(); ++key) {
        const bool typing = key < word.size();
        Report("key_" + std::to_string(key), typing ? app.TimeKey(Qt::Key(word[key].toUpper().unicode()), word[key])
                                                    : app.TimeKey(Qt::Key_Backspace, "\b"));
        app.Idle(0.08);
    }
}

/// A frame's cost is all that the main thread did since the frame before.
void Fling(LiveApp& app)
{
    QQuickItem* grid = app.Find("@FoodGridGroup");
    if (grid->property("count").toInt() < CustomFoodCount)
        throw DriveError("the custom foods are not all on the grid");
    double last = ReadClockMs(CLOCK_THREAD_CPUTIME_ID);
    const QObject watcher;
    QObject::connect(&app.Window(), &QQuickWindow::frameSwapped, &watcher, [&] {
        const double now = ReadClockMs(CLOCK_THREAD_CPUTIME_ID);
        Report("frame", now - std::exchange(last, now));
    });
    for (int fling = 0; fling < 8; ++fling) {
        QMetaObject::invokeMethod(grid, "flick", Q_ARG(qreal, 0),
                                  Q_ARG(qreal, -grid->property("maximumFlickVelocity").toReal()));
        app.Idle(0.4);
    }
    QMetaObject::invokeMethod(grid, "cancelFlick");
    QMetaObject::invokeMethod(grid, "positionViewAtBeginning");
}

void Browse(LiveApp& app)
{
    app.Start();
    app.Rest();
    const auto back = [&] {
        UIManager::ManagerInstance->Pop();
        app.Rest();
    };
    Report("open_portion_panel", app.TimeOpening("Apple", "PortionPanelWindow"));
    back();
    Report("open_day_log", app.TimeOpening("@DayLogsButton", "FoodLogWindow"));
    Report("open_calendar", app.TimeOpening("@CalendarButton", "CalendarPopup"));
    back();
    app.TimeOpening("@CreateMealButton", "FoodLogWindow");
    Report("open_meal_creator", app.TimeOpening("From the Whole Day", "MealCreatorWindow"));
    back();
    app.TimeOpening("@MenuButton", "MainMenu");
    Report("open_settings", app.TimeOpening("Settings", "SettingsMenu"));
    back();
    back();
    Report("open_stats", app.TimeOpening("@ProgressButton", "StatsWindow"));
    back();
    // The longest range reads the most days.
    LocalUser::Instance->SetLastProgressPage("90 Days");
    Report("open_stats_90", app.TimeOpening("@ProgressButton", "StatsWindow"));
    back();
    Fling(app);
    app.Rest();
    Search(app);
    Report("memory", PeakMemoryMb());
}

void LogFoods(LiveApp& app)
{
    app.Start();
    app.Rest();
    const DayLogPtr today = LocalUser::Instance->CurrentLog();
    for (int time = 0; time < 5; ++time) {
        app.TimeOpening("Apple", "PortionPanelWindow");
        // The entry's file is written inside the call that adds it.
        const int before = today->FoodCount();
        Report("log", app.TimeTap("Log Food", [&] { return today->FoodCount() > before; }));
        app.Rest();
        // Each sample starts from the same day, or later ones would be of a day that has passed its goal.
        today->DeleteFood(today->FoodToday().back());
        emit LocalUser::Instance->valuesChanged();
        app.Rest();
    }
}

void StandStill(LiveApp& app)
{
    constexpr double seconds = 10;
    app.Start();
    app.Rest(SecondsForWholeDiary);
    app.Idle(3);
    const double before = ReadClockMs(CLOCK_PROCESS_CPUTIME_ID);
    app.Idle(seconds);
    Report("cpu", (ReadClockMs(CLOCK_PROCESS_CPUTIME_ID) - before) / (seconds * 1000) * 100);
}

/// A running fast on the timer, which redraws its clock once a second.
void StandStillFasting(LiveApp& app)
{
    constexpr double seconds = 10;
    app.Start();
    auto fast = std::make_shared<FastLog>(DateTime::UtcNow().AddHours(-1), 16, FastLog::NoWeight, false);
    fast->SetDirty(true);
    FastLogManager::Instance->AddObject(fast);
    LocalUser::Instance->CurrentFast = fast;
    Toolbar::Instance->SwitchToIldrun();
    app.Await("the timer", [] {
        const UIState* top = IldrunToolbar::Instance ? IldrunToolbar::Instance->CurrentState() : nullptr;
        return top && ScreenRegistry::NameOf(*top->metaObject()) == u"FastScreen";
    });
    app.Rest();
    app.Idle(3);
    const double before = ReadClockMs(CLOCK_PROCESS_CPUTIME_ID);
    app.Idle(seconds);
    Report("cpu", (ReadClockMs(CLOCK_PROCESS_CPUTIME_ID) - before) / (seconds * 1000) * 100);
}

} // namespace

void PlayScenario(const QString& name, bool offline)
{
    const std::map<QString, void (*)(LiveApp&)> scenarios = {
        {"write-one-day", [](LiveApp& app) { WriteDiary(app, 1, 0); }},
        {"write-fasting", [](LiveApp& app) { WriteDiary(app, 1, 0); }},
        {"write-five-years", [](LiveApp& app) { WriteDiary(app, DaysInFiveYears, CustomFoodCount); }},
        {"start",
         [](LiveApp& app) {
             app.Start();
             Report("ready", NowMs());
         }},
        {"browse", Browse},
        {"log", LogFoods},
        {"still", StandStill},
        {"still-fasting", StandStillFasting},
        {"upload", Upload},
        {"log-in", LogIn},
        {"download", Download},
    };
    const auto scenario = scenarios.find(name);
    if (scenario == scenarios.end())
        throw DriveError("there is no scenario " + name);
    LiveApp app(offline);
    scenario->second(app);
}
