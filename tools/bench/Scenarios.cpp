/*
 * Fills, synchronises and measures the app's data, one named scenario per call. PlayScenario looks
 * the name up in a table, makes a LiveApp and hands it to the scenario's function, which starts
 * the app itself, drives it, and writes records, talks to the server or prints figures through
 * Report. Some measurements depend on what the writers left behind: Fling and Download compare
 * what they find with the same constants that set the size of the written diary. A step that
 * cannot be carried out throws a DriveError, which ends the scenario.
 */
#include "bench/Scenarios.h"

#include "backend/account/FitnessUser.h"
#include "backend/records/Server.h"
#include "backend/services/SaveSystem.h"
#include "base/AppInfo.h"
#include "bench/LiveApp.h"
#include "bench/Readings.h"
#include "diet/navigation/Toolbar.h"
#include "driver/Driver.h"
#include "driver/Items.h"
#include "ildrun/navigation/IldrunToolbar.h"
#include "model/diary/FastLogManager.h"
#include "model/diary/FoodLogManager.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/exercise/ExerciseLogManager.h"
#include "model/food/CustomFood.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "shell/startup/QuickStart.h"
#include "ui/stack/ScreenRegistry.h"
#include "ui/stack/UIManager.h"
#include "vormack/navigation/VormackToolbar.h"
#include "vormack/picker/ExercisePickerWindow.h"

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
    // Taken before the loop appends to foods, so that names are always built from a packaged food
    // and never from a custom one.
    const size_t packaged = foods.size();
    const QStringList kinds = {"Baked", "Fried", "Grilled", "Homemade", "Roasted", "Spicy", "Sweet"};
    for (int number = 0; number < customFoods; ++number) {
        const auto food = std::make_shared<CustomFood>();
        // The prefix changes once all packaged foods have had it: with 300 of them, numbers 0 to
        // 299 would be Baked and 300 to 599 Fried. The names start over after seven such rounds.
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
        // The index counts back from today, whose entries use 0, 23, 46 and so on; yesterday's go
        // on at 12 * 23 = 276. The remainder keeps it inside the list, however long the diary.
        for (int entry = 0; entry < EntriesADay; ++entry) {
            // Today holds the same foods in every diary, so that the same header and warnings are drawn.
            entries.emplace_back(foods[size_t((days - 1 - day) * EntriesADay + entry) * 23 % foods.size()]);
            // Integer division shares out the twelve entries: 0 to 2 go to breakfast, 3 to 5 to
            // lunch, 6 to 8 to dinner and 9 to 11 to the snack.
            entries.back().MealLabel = meals[entry * meals.size() / EntriesADay];
        }
        const DayLogPtr log = FoodLogManager::Instance->CreateLog(DateTime::Today().AddDays(day + 1 - days), true);
        log->SetSerializedFood(EatenFood::SerializeAll(entries));
        // A weight a day and a blood-sugar note now and then, for the progress report.
        log->SetWeightRecord(190.0f - float(day) / 100 + float(day % 5) * 0.2f);
        // Only multiples of four get here, so the reading runs through the even numbers from 90 to
        // 138: day 48 gives 138 and day 52 gives 92.
        if (day % 4 == 0)
            log->SetNotes(QString::number(90 + day % 50) + "■B. SUGAR■NUMBER");
        log->SetDirty(true);
    }
    app.Rest();
}

/// The diary's owner has been through the first run of that edition as well.
void KnownIn(const QString& edition)
{
    // Each edition keeps its own first-run mark.
    const QString running = std::exchange(AppInfo::Current().ProductName, edition);
    // Has to stand between the two changes of the name, and the running edition's name has to be
    // back before anything else reads it.
    LocalUser::Instance->SetVirgin(false);
    AppInfo::Current().ProductName = running;
}

/// A fast a day, each of 16 hours with water and a weight at its end.
void WriteFasts(LiveApp& app, int days)
{
    KnownIn("Ildrun");
    for (int day = 0; day < days; ++day) {
        const DateTime start = DateTime::Today().AddDays(day - days).AddHours(20);
        auto fast = std::make_shared<FastLog>(start, 16, 190.0f - float(day) / 100, false);
        // Lasts 16, 17 or 18 hours in turn, so that a fast is over by 14:00 and cannot overlap the
        // next one, which starts at 20:00.
        fast->SetEndDate(start.AddHours(16 + day % 3));
        fast->SetEndWeight(189.5f - float(day) / 100);
        fast->SetWaterGlasses(float(day % 9));
        fast->SetFastActive(false);
        fast->SetDirty(true);
        FastLogManager::Instance->AddObject(fast);
    }
    app.Rest();
}

/// Four sessions a week, in turn of four plans of eight library exercises each, with every set recorded.
void WriteSessions(LiveApp& app, int days)
{
    KnownIn("Vormack");
    ExerciseDatabase& exercises = *ExerciseDatabase::Instance;
    const QStringList names = {"Barbell Back Squat",
                               "Barbell Bench Press",
                               "Barbell Row",
                               "Barbell Overhead Press",
                               "Deadlift",
                               "Dumbbell Curl",
                               "Triceps Pushdown",
                               "Lat Pulldown",
                               "Leg Press",
                               "Plank",
                               "Push-Up",
                               "Pull-Up",
                               "Lunge",
                               "Crunch",
                               "Running",
                               "Cycling",
                               "Rowing Machine",
                               "Walking",
                               "Treadmill Run",
                               "Kettlebell Swing",
                               "Jump Rope",
                               "Dumbbell Lateral Raise",
                               "Elliptical Trainer",
                               "Incline Push-Up"};
    std::vector<VormackBlueprintPtr> plans;
    for (int number = 0; number < 4; ++number) {
        auto plan = std::make_shared<VormackBlueprint>();
        plan->SetName(QStringList{"Push Day", "Pull Day", "Leg Day", "Cardio Mix"}[number]);
        exercises.AddVormack(plan);
        for (int slot = 0; slot < 8; ++slot) {
            // Each plan starts six names after the one before and takes eight, so neighbours share
            // two: plan 0 takes 0 to 7, plan 1 takes 6 to 13. Plan 3 runs over the end and takes
            // 18 to 23, then 0 and 1.
            const BaseExercisePtr library = exercises.GetByName(names[(number * 6 + slot) % names.size()]);
            if (!library)
                throw DriveError("the library lacks an exercise of the benchmark");
            // A copy, so that the place in the plan is set on the plan's own entry and not on the
            // library's exercise.
            auto entry = std::make_shared<ExerciseBlueprint>(*library);
            entry->SetExerciseOrderIndex(slot);
            entry->SetDirty(true);
            plan->Exercises.push_back(entry);
        }
        plan->SaveAllBlueprintIDs();
        plan->SetDirty(true);
        plans.push_back(plan);
    }
    int count = 0;
    for (int day = 0; day < days; ++day) {
        if (day % 7 >= 4)
            continue;
        // Sessions are counted apart from the days, so that the days left out do not skip a plan:
        // four sessions a week use each of the four plans once.
        const VormackBlueprintPtr& plan = plans[size_t(count++ % plans.size())];
        auto session = std::make_shared<ExerciseLog>(*plan);
        session->SetStartExerciseDate(DateTime::Now().CalendarDate().AddDays(day - days).AddHours(7));
        ExerciseLogManager::Instance->AddObject(session);
        for (const ExerciseBlueprintPtr& entry : plan->Exercises) {
            auto instance = std::make_shared<ExerciseInstance>(*entry);
            instance->SetReps({"8", "8", QString::number(6 + day % 3)});
            instance->SetWeight(95 + float(day % 40));
            instance->SetTime(20 + float(day % 10));
            instance->SetDistance(2 + float(day % 3) / 2);
            instance->SetIntensity(5);
            instance->SetDirty(true);
            session->NewExerciseInstances.push_back(instance);
        }
        session->UpdateInstanceIDs();
        session->SetSavedCaloriesBurned(ExerciseLogManager::CalculateCalorieBurnedSum(session.get()));
        session->SetExerciseLogActive(false);
        session->SetDirty(true);
    }
    app.Rest();
}

void AwaitSync(LiveApp& app)
{
    // The app can come to rest while older days are still being opened, so the wait goes on until
    // none are. Rest does not prove success either: a sync that gave up can leave the app just as
    // quiet, but with changes unsent, which the check after the loop turns into an error.
    do {
        app.Rest(SecondsForWholeDiary);
    } while (FoodLogManager::Instance->IsOpeningExtendedDays());
    if (!Server::Instance->IsIdle() || Server::Instance->HasUnsentChanges())
        throw DriveError("the sync stopped short");
}

/// The benchmark makes up the account's address and password afresh for each run.
QString AccountName()
{
    // Upload sets this as both the address and the password, and LogIn uses it for both, so the
    // two processes must be given the same value.
    return qEnvironmentVariable("KINDORA_BENCH_ACCOUNT");
}

void AwaitAccount(LiveApp& app, const std::function<void(FitnessUser::TaskCompleteCallback)>& start)
{
    // Empty until the server has answered. After that, true stands for a refusal, as the
    // callback's flag reports a failure and not a success.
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
    // The account has to exist before it can be given a name. The diary goes up under the
    // anonymous account first, and the change of name is then followed by a sync of its own.
    AwaitAccount(app, [](auto done) { FitnessUser::Instance->CreateAnonUser(done); });
    AwaitSync(app);
    AwaitAccount(app,
                 [](auto done) { FitnessUser::Instance->ChangeUsernamePassword(AccountName(), AccountName(), done); });
    AwaitSync(app);
}

void LogIn(LiveApp& app)
{
    // Boot and not Start, because Start would wait for a home to be drawn, while this scenario
    // logs in from the start scene.
    app.Boot();
    app.Await("the start scene", [] { return !QuickStart::Instance.isNull(); });
    app.Rest();
    // Login reports acceptance, so the answer is turned round for AwaitAccount, which expects a
    // failure flag. The scenario ends once the server accepts, without waiting for the diary to
    // sync.
    AwaitAccount(app, [](auto done) {
        FitnessUser::Instance->Login(AccountName(), AccountName(),
                                     {qApp, [done](bool accepted) { done(!accepted, {}); }});
    });
}

void Download(LiveApp& app, bool everything)
{
    // The main thread is blocked for as long as a timer that is always due does not run.
    const double started = NowMs();
    double last = started;
    double lastWorked = ReadClockMs(CLOCK_THREAD_CPUTIME_ID);
    double longest = 0;
    double longestAt = 0;
    double longestWorked = 0;
    QTimer pulse;
    pulse.setTimerType(Qt::PreciseTimer);
    // Works out the gap since the tick before. If ticks come at 103 ms and then at 250 ms, the
    // main thread gave the timer no turn for 147 ms, and the stall is noted as beginning at 103.
    // The processor time of the same gap is kept beside it, to tell work from waiting.
    pulse.callOnTimeout([&] {
        const double now = NowMs();
        const double worked = ReadClockMs(CLOCK_THREAD_CPUTIME_ID);
        if (now - last > longest) {
            longest = now - last;
            longestAt = last - started;
            longestWorked = worked - lastWorked;
        }
        last = now;
        lastWorked = worked;
    });
    // Started before the app, so that stalls during the start count as well.
    pulse.start(1);

    app.Start();
    AwaitSync(app);
    FoodLogManager::Instance->LoadExtendedDays();
    AwaitSync(app);
    if (FoodLogManager::Instance->GetLogCount() < DaysInFiveYears
        || FoodDatabase::Instance->GetAll().size() < CustomFoodCount)
        throw DriveError("the new device did not get the whole diary");
    // 1825 * 4 / 7 gives 1042, just under the 1044 sessions that WriteSessions records for 1825
    // days: 260 whole weeks of four, and four more in the five days left.
    if (everything
        && (FastLogManager::Instance->Count() < DaysInFiveYears
            || ExerciseLogManager::Instance->Count() < DaysInFiveYears * 4 / 7))
        throw DriveError("the new device did not get every fast and session");
    // A stall in which the thread hardly ran is the machine's, or a wait.
    std::fprintf(stderr,
                 "  the longest stall began %.0f ms after the start, of %.0f ms, and the thread ran %.0f ms of it\n",
                 longestAt, NowMs() - started, longestWorked);
    Report("stall", longest);
}

void Search(LiveApp& app)
{
    app.Find("@SearchField")->forceActiveFocus();
    app.Rest();
    const QString word = "grilled ch";
    // The ten characters are typed as keys 0 to 9 and taken away again as keys 10 to 19, so that
    // widening a search is timed as well as narrowing it.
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
        // A negative velocity moves on towards the end of the grid. The next fling comes after 0.4
        // s, without waiting for the grid to stop.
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
    // Takes off one screen and waits, so that the next opening starts from a still app. The calls
    // have to keep step with the screens opened, or the next target is covered.
    const auto back = [&] {
        UIManager::ManagerInstance->Pop();
        app.Rest();
    };
    Report("open_portion_panel", app.TimeOpening("Apple", "PortionPanelWindow"));
    back();
    Report("open_day_log", app.TimeOpening("@DayLogsButton", "FoodLogWindow"));
    Report("open_calendar", app.TimeOpening("@CalendarButton", "CalendarPopup"));
    back();
    app.ScrollTo("@CreateMealButton");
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
    Report("open_my_foods", app.TimeOpening("@MyFoodsButton", "CustomFoodWindow"));
    back();
    app.TimeOpening("@MenuButton", "MainMenu");
    app.TimeOpening("@NutritionGoalsButton", "NutritionGoalViewerWindow");
    Report("open_goal_editor", app.TimeOpening("@EditButton", "NutritionGoalEditor"));
    back();
    back();
    back();
    Fling(app);
    app.Rest();
    Search(app);
    // The peak over the life of the process, so it is read last, after the grid and the search
    // have had their share.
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
    // The time of all threads as a share of one processor: 500 ms over the 10 s is 5 percent.
    // Several busy threads can bring it above 100.
    Report("cpu", (ReadClockMs(CLOCK_PROCESS_CPUTIME_ID) - before) / (seconds * 1000) * 100);
}

/// The processor's share while nothing is touched, and the main thread's time for each second that passes.
void MeasureStill(LiveApp& app)
{
    constexpr double seconds = 10;
    app.Rest();
    app.Idle(3);
    // The process clock adds up all threads, the thread clock only the one that runs this
    // function. Both are read after the pause, so that what the start left over is not counted.
    const double process = ReadClockMs(CLOCK_PROCESS_CPUTIME_ID);
    const double thread = ReadClockMs(CLOCK_THREAD_CPUTIME_ID);
    app.Idle(seconds);
    Report("cpu", (ReadClockMs(CLOCK_PROCESS_CPUTIME_ID) - process) / (seconds * 1000) * 100);
    Report("tick", (ReadClockMs(CLOCK_THREAD_CPUTIME_ID) - thread) / seconds);
}

bool IsOnTop(const UIManager* manager, const char* screen)
{
    const UIState* top = manager ? manager->CurrentState() : nullptr;
    return top && ScreenRegistry::NameOf(*top->metaObject()) == QLatin1String(screen);
}

/// A running fast on the timer, which redraws its clock once a second: the timer's whole work is one tick a second.
void StandStillFasting(LiveApp& app)
{
    app.Start();
    // Begun an hour ago and set for 16 hours, it is still running throughout the measurement.
    auto fast = std::make_shared<FastLog>(DateTime::UtcNow().AddHours(-1), 16, FastLog::NoWeight, false);
    fast->SetDirty(true);
    FastLogManager::Instance->AddObject(fast);
    LocalUser::Instance->CurrentFast = fast;
    if (Toolbar::Instance)
        Toolbar::Instance->SwitchToIldrun();
    else
        IldrunToolbar::Instance->PushFast();
    app.Await("the timer", [] { return IsOnTop(IldrunToolbar::Instance, "FastScreen"); });
    MeasureStill(app);
}

/// A session running on its screen.
void StandStillExercising(LiveApp& app)
{
    app.Start();
    // A diary with a running session may show it from the start. Otherwise the first plan is
    // taken, so the diary must hold at least one.
    if (!IsOnTop(VormackToolbar::Instance, "VormackGrid")) {
        LocalUser::Instance->CurrentVormack = ExerciseDatabase::Instance->Vormacks().front();
        VormackToolbar::Instance->PushVormackGrid();
    }
    // The screen may still be setting itself up when it is on top; waiting for that keeps the work
    // out of the figures.
    app.Await("the session", [] {
        const UIState* top = VormackToolbar::Instance->CurrentState();
        return IsOnTop(VormackToolbar::Instance, "VormackGrid") && !top->property("settingUp").toBool();
    });
    MeasureStill(app);
}

/// Every registered screen that the edition's scene shows, opened from its home as its opener would open it, but for
/// the home itself and what only the start shows.
void OpenEveryScreen(LiveApp& app)
{
    SaveSystem::SetBool(ExercisePickerWindow::UsedKey, true);
    app.Start();
    app.Rest();
    UIManager* const manager = UIManager::ManagerInstance;
    const QString edition = AppInfo::Current().ProductName;
    const QString module = edition == u"Ildrun" ? "/Kindora/Ildrun/" : edition == u"Vormack" ? "/Kindora/Vormack/" : "";
    const QStringList otherScenes = {"/Kindora/Ildrun/", "/Kindora/Vormack/"};
    // What only the start shows, and the older grids, which take the home's place rather than open over it.
    const QStringList notOpened = {"StartScreen", "NewUserFunnel", "v8FoodGrid", "v9FoodGrid"};
    const ScreenRegistry& registry = ScreenRegistry::Instance();
    for (const QString& name : registry.Names()) {
        const QString view = registry.Find(name)->view.path();
        // The diet edition has an empty module, so there a screen belongs unless its path names
        // one of the two other scenes.
        const bool inScene =
            module.isEmpty()
                ? std::ranges::none_of(otherScenes, [&](const QString& other) { return view.contains(other); })
                : view.contains(module);
        if (!inScene || name == manager->DefaultState || notOpened.contains(name))
            continue;
        if (const std::optional<double> taken = app.TimePush(name))
            Report("open_" + name.toStdString(), *taken);
        else
            std::fprintf(stderr, "  %s did not open\n", qPrintable(name));
        // Not a single pop, as the screen may have opened another in its place or may be gone
        // already.
        manager->PopToDefault();
        app.Rest();
    }
}

void BrowseFasts(LiveApp& app)
{
    app.Start();
    app.Rest();
    // The running fast's screen brings the bar's buttons in one after the other.
    app.Await("the bar's History button", [&app] {
        const QList<QQuickItem*> found = Items::Matching(Items::OnScreen(app.Window()), "@HistoryButton", false);
        return !found.isEmpty() && Items::IsPressable(found.first());
    });
    app.Rest();
    Report("open_fast_history", app.TimeOpening("@HistoryButton", "LogsScreen"));
}

void BrowseSessions(LiveApp& app)
{
    // Without the picker's first-time hint over it.
    SaveSystem::SetBool(ExercisePickerWindow::UsedKey, true);
    app.Start();
    app.Rest();
    Report("open_session_history", app.TimeOpening("@HistoryButton", "ExerciseLogsWindow"));
    // Back to the plans, as the history's back goes.
    VormackToolbar::Instance->PopToDefault();
    app.Rest();
    app.TimeOpening("@EditButton0", "VormackChangeEditor");
    Report("open_exercise_picker", app.TimeOpening("@AddExerciseButton", "ExercisePickerWindow"));
}

} // namespace

void PlayScenario(const QString& name, bool offline)
{
    const std::map<QString, void (*)(LiveApp&)> scenarios = {
        {"write-one-day", [](LiveApp& app) { WriteDiary(app, 1, 0); }},
        {"write-fasting", [](LiveApp& app) { WriteDiary(app, 1, 0); }},
        {"write-five-years", [](LiveApp& app) { WriteDiary(app, DaysInFiveYears, CustomFoodCount); }},
        {"write-five-years-of-fasts",
         [](LiveApp& app) {
             // WriteDiary comes first because it is what starts the app; the other writers expect
             // it to be running.
             WriteDiary(app, 1, 0);
             WriteFasts(app, DaysInFiveYears);
         }},
        {"write-five-years-of-sessions",
         [](LiveApp& app) {
             WriteDiary(app, 1, 0);
             WriteSessions(app, DaysInFiveYears);
         }},
        {"write-five-years-of-everything",
         [](LiveApp& app) {
             WriteDiary(app, DaysInFiveYears, CustomFoodCount);
             WriteFasts(app, DaysInFiveYears);
             WriteSessions(app, DaysInFiveYears);
         }},
        {"start",
         [](LiveApp& app) {
             // An absolute reading of a clock that every process shares, so whoever started this
             // one can subtract its own earlier reading.
             app.Start();
             Report("ready", NowMs());
         }},
        {"browse", Browse},
        {"log", LogFoods},
        {"still", StandStill},
        {"still-fasting", StandStillFasting},
        {"still-exercising", StandStillExercising},
        {"open-every-screen", OpenEveryScreen},
        {"browse-fasts", BrowseFasts},
        {"browse-sessions", BrowseSessions},
        {"upload", Upload},
        {"log-in", LogIn},
        {"download", [](LiveApp& app) { Download(app, false); }},
        {"download-everything", [](LiveApp& app) { Download(app, true); }},
    };
    const auto scenario = scenarios.find(name);
    if (scenario == scenarios.end())
        throw DriveError("there is no scenario " + name);
    LiveApp app(offline);
    scenario->second(app);
}
