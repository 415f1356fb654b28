/*
 * Describes the diet settings screen as data. Each function builds a SettingSpec whose load shows
 * a stored value in the row and whose save carries a change back, and Table gathers these specs
 * into headed groups that SettingsScreen::Start turns into rows. After a change,
 * SettingsScreen::Save runs the save of that row alone and then every load, so a save that stores
 * nothing lets the row fall back to the stored value. What the lambdas share is
 * LocalUser::Instance, which they look up when called instead of capturing it.
 */
#include "diet/settings/SettingsMenu.h"

#include "backend/account/FitnessUser.h"
#include "base/AppInfo.h"
#include "base/Numbers.h"
#include "diet/navigation/Toolbar.h"
#include "diet/settings/CommonSettings.h"
#include "goals/viewer/NutritionGoalViewerWindow.h"
#include "goals/window/GoalWindow.h"
#include "model/diary/FoodLogManager.h"
#include "model/diary/NutritionProfile.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"

namespace {

struct ActivityOption {
    const char* label;
    float multiplier;
    /// A stored multiplier above this shows as this option.
    float threshold;
};

// Keep the thresholds rising, as StoredActivityOption searches from the last entry down, and the
// position is also the row's SelectedOption. Each multiplier lies above its own threshold but not
// above the next one, so a saved level reads back as itself: 1.175 is above 1.1 and not above 1.3,
// hence "Light".
constexpr std::array<ActivityOption, 4> ActivityOptions{{
    {"Rarely", 1.01f, 0},
    {"Light", 1.175f, 1.1f},
    {"Medium", 1.35f, 1.3f},
    {"Heavy", 1.525f, 1.52f},
}};
// The index just past the levels, 4 here, which is where the load of ActivitySetting appends the
// import label.
constexpr int ImportOption = int(ActivityOptions.size());

// The label text itself is what gets stored, so a renamed label would make values stored earlier
// read as "Not set". The front label is the true side of the switch.
SettingSpec GenderSetting()
{
    SettingSpec spec{.key = "gender", .title = "Gender", .labels = {"Male", "Female"}};
    spec.load = [](SettingRow& row) {
        const QString gender = LocalUser::Instance->UserGender();
        if (row.OptionLables.contains(gender))
            return row.ShowSwitch(gender == row.OptionLables.front());
        // Whatever the goal suggests, nobody has said so; the first tap chooses "Male".
        row.MyBoolIndicator->SetType(false);
        row.SetValueField("Not set");
    };
    spec.save = [](SettingRow& row, SettingsScreen&) { LocalUser::Instance->SetUserGender(row.GetValue()); };
    return spec;
}

// Second step of the birth date: the month is already stored when this popup opens. The screen is
// loaded again from the answer, because the load that SettingsScreen::Save makes does not wait for
// it.
void AskForBirthYear(SettingsScreen* screen)
{
    const int thisYear = DateTime::Now().Year();
    const auto answered = [screen, thisYear](int year) {
        // A refused year leaves the stored one in place, while the month saved before it stays
        // changed.
        if (year < 0 || year >= thisYear)
            return;
        LocalUser::Instance->SetBirthYear(year);
        screen->Load();
    };
    NumberPopupText* popup = screen->Manager()->PushNumericPopup("Enter birth year.", true, {screen, answered});
    popup->Min = 1900;
    popup->Max = float(thisYear);
    popup->StartingValue = float(LocalUser::Instance->BirthYear());
}

SettingSpec BirthDateSetting()
{
    SettingSpec spec{.key = "age", .title = "Birth Date", .message = "Choose your birth month."};
    // The C locale gives English month names whatever the language of the device, in keeping with
    // the other labels. January is label 0, so an option is one less than its month.
    for (int month = 1; month <= 12; ++month)
        spec.labels.append(QLocale::c().monthName(month));
    spec.load = [](SettingRow& row) {
        const LocalUser& user = *LocalUser::Instance;
        // March 1990 selects option 2 and reads 03/1990. The clamp keeps a month outside 1 to 12
        // from selecting an option that does not exist, so 0 selects January; the text below takes
        // the month unclamped.
        row.SelectedOption = std::clamp(user.BirthMonth(), 1, 12) - 1;
        row.SetValueField(FormatNumber(user.BirthMonth(), u"00") + u'/' + QString::number(user.BirthYear()));
    };
    spec.save = [](SettingRow& row, SettingsScreen& screen) {
        LocalUser::Instance->SetBirthMonth(row.SelectedOption + 1);
        AskForBirthYear(&screen);
    };
    return spec;
}

// The import wins over any multiplier. Otherwise the search walks down from "Heavy" to the first
// threshold that the multiplier exceeds: 1.5 fails 1.52 but passes 1.3, so it shows as "Medium".
// The comparison is strict, and option 0 is the fallback that needs no test, so even a multiplier
// of 0 gets a valid index.
int StoredActivityOption(const LocalUser& user)
{
    if (user.UsesVormackImport())
        return ImportOption;
    int option = ImportOption - 1;
    while (option > 0 && !(user.ExerciseMultiplier() > ActivityOptions[option].threshold))
        --option;
    return option;
}

SettingSpec ActivitySetting()
{
    SettingSpec spec{.key = "exercise", .title = "Exercise", .message = "How much do you exercise?"};
    for (const ActivityOption& option : ActivityOptions)
        spec.labels.append(option.label);
    spec.load = [levels = spec.labels](SettingRow& row) {
        LocalUser& user = *LocalUser::Instance;
        const bool imports = user.UsesVormackImport();
        // Imported calories come on top of the goal, so an activity level would count them twice.
        if (imports && user.ExerciseMultiplier() != ActivityOptions[0].multiplier)
            user.SetExerciseMultiplier(ActivityOptions[0].multiplier);
        // Starts again from the plain levels, since appending to the labels already in the row
        // would add the import once more with each load.
        row.OptionLables = levels;
        // An import in use is offered even without CaloriesBurnedByDate, so that the option
        // selected below has its label.
        if (imports || user.CaloriesBurnedByDate)
            row.OptionLables.append("Import from Vormack");
        row.SelectionResult(StoredActivityOption(user));
    };
    spec.save = [](SettingRow& row, SettingsScreen&) {
        LocalUser& user = *LocalUser::Instance;
        const bool imports = row.SelectedOption == ImportOption;
        user.SetUsesVormackImport(imports);
        user.SetUsesHealthKitWithDiets(false);
        // For the import, SelectedOption is 4 and would index past the table, so the multiplier
        // comes from entry 0, the same one that load insists on.
        user.SetExerciseMultiplier(ActivityOptions[imports ? 0 : row.SelectedOption].multiplier);
    };
    return spec;
}

/// The day's calorie goal; a tap opens the goal window with its calculator.
SettingSpec NutritionSetting()
{
    SettingSpec spec{.key = "nutrition",
                     .title = "Nutrition",
                     .hint = "Calorie calculator and body data",
                     .kind = SettingRow::FieldType::Custom};
    spec.load = [](SettingRow& row) {
        row.SetValueField(QString::number(LocalUser::Instance->CalorieGoal()) + " Calories");
    };
    // A tap arrives here as a save, though nothing is read from the row: its value is only a
    // caption.
    spec.save = [](SettingRow&, SettingsScreen& screen) {
        LocalUser& user = *LocalUser::Instance;
        // In this edition the current goals are copied into a profile, which is added and then
        // selected before the window opens.
        if (UIManager::AppID == QLatin1String(AppInfo::Calories)) {
            NutritionProfile profile;
            profile.Name = "My Nutrition Profile";
            profile.CalorieGoal = user.CalorieGoal();
            profile.CarbGoal = user.CarbGoal();
            profile.FatGoal = user.FatGoal();
            profile.ProteinGoal = user.ProteinGoal();
            user.AddProfile(profile);
            user.SetProfile(profile);
        }
        screen.Manager()->Push<GoalWindow>();
    };
    return spec;
}

/// The goals that apply to each day, which this screen leaves for their own list.
SettingSpec GoalListSetting()
{
    SettingSpec spec{.key = "goals",
                     .title = "Nutrition Goals",
                     .hint = "Calories, carbs, fat and protein for each weekday",
                     .kind = SettingRow::FieldType::Custom};
    // There is nothing to show, but the function has to exist: SettingsScreen::Load calls every
    // loader without a test, and an empty std::function throws when called.
    spec.load = [](SettingRow&) {};
    spec.save = [](SettingRow&, SettingsScreen& screen) {
        // Fetched before the pop, while the screen is still on its stack.
        UIManager* manager = screen.Manager();
        screen.PopFromStack();
        manager->Push<NutritionGoalViewerWindow>();
    };
    return spec;
}

/// Millilitres follow the units until they are first stored; here they have a switch of their own, which stays put.
SettingSpec MetricBesideMillilitres()
{
    SettingSpec spec = CommonSettings::Metric();
    // The capture copies the original save before the assignment replaces it, so the new function
    // wraps the old one and does not call itself.
    spec.save = [save = spec.save](SettingRow& row, SettingsScreen& screen) {
        // Writing back what was just read turns an answer that follows the units into a stored
        // value. It must come before the save of the units: afterwards the getter would already
        // answer for the new units, and the millilitre switch would move along.
        LocalUser::Instance->SetUsesMLVolume(LocalUser::Instance->UsesMLVolume());
        save(row, screen);
    };
    return spec;
}

SettingSpec HiddenDaysSetting()
{
    SettingSpec spec{.key = "hiddendays",
                     .title = "Hide Unused Foods",
                     .hint = "Days until your own foods leave the grid",
                     .kind = SettingRow::FieldType::Int,
                     .message = "After how many days without use should your own foods leave the grid? Enter 0 to "
                                "always show them."};
    spec.load = [](SettingRow& row) {
        row.FormatNumberFunction = SettingsMenu::DaysFormat;
        row.IntResult(LocalUser::Instance->HideFoodOlderThanDays());
    };
    spec.save = [](SettingRow& row, SettingsScreen&) {
        // An unchanged number ends here and spares the rescan. A new one is stored first, so that
        // the rescan runs with the new limit in place.
        if (row.GetIntValue() == LocalUser::Instance->HideFoodOlderThanDays())
            return;
        LocalUser::Instance->SetHideFoodOlderThanDays(row.GetIntValue());
        FoodLogManager::Instance->RescanRecentFoods();
    };
    return spec;
}

/// The home screen under this one becomes the grid of the generation chosen, without a restart.
void SwapHomeGrid(SettingsScreen&)
{
    // As a step of AfterSave this runs once the switch is stored, so the setting read below is the
    // new choice. Without a toolbar there is nothing to swap, and the stored choice simply stays.
    Toolbar* toolbar = Toolbar::Instance;
    if (!toolbar)
        return;
    if (LocalUser::Instance->UseV8FoodGrid())
        toolbar->SwitchDefaultToV8FoodGrid({});
    else
        toolbar->SwitchDefaultToV9FoodGrid();
}

// Speaks up only when the rolling bank has just been turned off; it too reads the setting after
// the save.
void ExplainMonthlyBank(SettingsScreen& screen)
{
    if (!LocalUser::Instance->UsesRollingBank())
        screen.Manager()->ShowMessage(
            "Your piggy bank will now reset at the beginning of each month to give you a fresh start.", "OK",
            "Information");
}

// Without an account the change is not stored. The message says why, and the load that follows
// every save puts the row back to the stored value.
SettingSpec EmailsSetting()
{
    SettingSpec spec = SwitchSetting("allowemails", "Allow Emails", "AllowEmailsFromOrbisk", "News and tips from us");
    spec.save = [save = spec.save](SettingRow& row, SettingsScreen& screen) {
        if (FitnessUser::LoggedIntoAccount())
            save(row, screen);
        else
            screen.Manager()->ShowMessage("To receive emails from us, you'll need to create an account under Profile.",
                                          "OK", "Please Sign In");
    };
    return spec;
}

/// Friends read it from the account, so it needs one.
SettingSpec ShareWeightSetting()
{
    SettingSpec spec =
        SwitchSetting("shareweight", "Share Weight", "ShareWeightWithFriends", "Your friends see it with your day");
    spec.save = [save = spec.save](SettingRow& row, SettingsScreen& screen) {
        if (FitnessUser::LoggedIntoAccount())
            save(row, screen);
        else
            screen.Manager()->ShowMessage(
                "To share your weight with friends, you'll need to create an account under Profile.", "OK",
                "Please Sign In");
    };
    return spec;
}

} // namespace

// Only exactly 0 reads as "Off", matching the 0 that the dialog of HiddenDaysSetting offers for
// foods that always show.
QString SettingsMenu::DaysFormat(float days)
{
    return days == 0 ? "Off" : GeneralText(days, NumberStyle::Device);
}

void SettingsMenu::Start()
{
    // The flag is read just this once, so setting it after the start changes nothing.
    if (FirstStartUp) {
        Set(TitleText, "Let’s set up your account.\nPlease enter your information below.");
        Set(TitleBarShown, false);
    }
    SettingsScreen::Start();
}

void SettingsMenu::AddProfileHelp()
{
    Manager()->ShowMessage("Nutrition Goals are now available directly from Menu.", "OK", "Nutrition Goals");
}

// The order here is the order on screen. Adding or moving rows also shifts the balance that
// SettingsScreen::FirstColumnGroups strikes, so a whole group may change columns.
SettingsTable SettingsMenu::Table() const
{
    return {
        {"About You",
         {CommonSettings::FullName(), GenderSetting(), BirthDateSetting(), CommonSettings::Height(),
          CommonSettings::Weight(), CommonSettings::GoalWeight(), ActivitySetting()}},
        {"Goals", {NutritionSetting(), GoalListSetting()}},
        {"Units and Display",
         {MetricBesideMillilitres(),
          SwitchSetting("useml", "Milliliters", "UsesMLVolume", "In place of cups and spoons"),
          CommonSettings::CalendarFormat(), CommonSettings::Theme(),
          SwitchSetting("autocorrect", "Autocorrect", "UseAutocorrectOnInput", "While you build a meal",
                        {"Enabled", "Disabled"})}},
        {"Tracking",
         {SwitchSetting("netcarbs", "Net Carbs", "UsesNetCarbs", "Leave out fiber and sugar alcohols"),
          AfterSave(SwitchSetting("usev8foodgrid", "Older Food Grid", "UseV8FoodGrid",
                                  "Three quick tiles for carbs, fat and protein"),
                    SwapHomeGrid),
          SwitchSetting("trackfiber", "Track Fiber", "TrackFiber"),
          AfterSave(SwitchSetting("rollbank", "Rolling Calorie Bank", "UsesRollingBank",
                                  "Carry the bank over into a new month"),
                    ExplainMonthlyBank),
          HiddenDaysSetting()}},
        // In the order in which they go off.
        {"Reminders",
         {SwitchSetting("breakfast", "Breakfast", "RemindBreakfast", "At 10 AM"),
          SwitchSetting("lunch", "Lunch", "RemindLunch", "At 2 PM"),
          SwitchSetting("snack", "Snack", "RemindSnack", "At 4 PM"),
          SwitchSetting("dinner", "Dinner", "RemindDinner", "At 9 PM")},
         "Changes apply from the next time you start the app."},
        {"Friends", {ShareWeightSetting()}},
        {"Email", {EmailsSetting()}},
    };
}
