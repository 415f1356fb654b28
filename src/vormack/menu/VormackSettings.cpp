#include "vormack/menu/VormackSettings.h"

#include "base/AppInfo.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/numbers/NumberPopupText.h"
#include "vormack/menu/VormackAccountHandler.h"

namespace {

/// The weight row shows two decimals.
constexpr float ShownPrecision = 0.005f;

/// The bars that the plate calculator knows, in the user's units.
QStringList Barbells(bool metric)
{
    if (metric)
        return {"Standard (20 KG)", "Small (10 KG)", "None (0 KG)"};
    return {"Standard (45 lbs)", "Small (25 lbs)", "None (0 lbs)"};
}

QString ThemeText(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::Auto:
        return VormackSettings::ThemeTexts[0];
    case ThemeMode::Dark:
        return VormackSettings::ThemeTexts[1];
    default:
        return VormackSettings::ThemeTexts[2];
    }
}

void ShowWeight(SettingRow& row, float number, const QString& label)
{
    row.ResultLabelText = label;
    row.PopupMessage = label == u"KG" ? "Your weight in kilograms:" : "Your weight in pounds:";
    row.FloatResult(number);
}

/// The body weight, whose dialog keeps to the weights that a person can have.
SettingSpec BodyWeightSetting()
{
    SettingSpec spec{.key = "currentweight",
                     .title = "Body Weight",
                     .hint = "Counts toward the calories you burn",
                     .kind = SettingRow::FieldType::Float};
    spec.load = [](SettingRow& row) {
        const LocalUser& user = *LocalUser::Instance;
        ShowWeight(row, BodyUnits::LbsToLocal(user.CurrentWeightInLbs()), user.UsesMetric() ? "KG" : "Lbs");
    };
    // In the unit in which it was shown, so before the unit changes. A weight that only went through the unit switch
    // is left as stored, since the factors there and back are not exact.
    spec.save = [](SettingRow& row, SettingsScreen&) {
        LocalUser& user = *LocalUser::Instance;
        if (std::abs(row.GetFloatValue() - BodyUnits::LbsToLocal(user.CurrentWeightInLbs())) >= ShownPrecision)
            user.SetCurrentWeightInLbs(BodyUnits::LocalToPounds(row.GetFloatValue()));
    };
    spec.dialog = [](NumberPopupText& dialog) {
        dialog.Min = std::round(BodyUnits::LbsToLocal(VormackSettings::LightestWeight));
        dialog.Max = std::round(BodyUnits::LbsToLocal(VormackSettings::HeaviestWeight));
    };
    return spec;
}

/// Named in the units, so after them: the stored bar is named in the new one.
SettingSpec BarbellSetting()
{
    SettingSpec spec{.key = "barbell",
                     .title = "Barbell",
                     .hint = "The bar that the plate calculator counts",
                     .message = "Which bar do you load your plates on?"};
    spec.load = [](SettingRow& row) {
        row.OptionLables = Barbells(LocalUser::Instance->UsesMetric());
        row.ShowChoice(LocalUser::Instance->BarbellType());
    };
    spec.save = [](SettingRow& row, SettingsScreen&) {
        LocalUser::Instance->SetBarbellType(row.GetValue());
        row.SetValueField(LocalUser::Instance->BarbellType());
    };
    return spec;
}

/// The units; the weight shown is converted as it stands, and the bars are named anew.
SettingSpec UnitsSetting()
{
    SettingSpec spec = SwitchSetting("metric", "Metric Units", "UsesMetric");
    spec.changed = [](SettingsScreen& screen) {
        if (SettingRow* row = screen.Row("currentweight")) {
            const float shown = row->GetFloatValue();
            if (LocalUser::Instance->UsesMetric())
                ShowWeight(*row, BodyUnits::PoundsToKG(shown), "KG");
            else
                ShowWeight(*row, BodyUnits::KGToPounds(shown), "lbs");
        }
        screen.Load({"barbell"});
    };
    return spec;
}

SettingSpec ThemeSetting()
{
    SettingSpec spec{.key = "themeMode",
                     .title = "Theme",
                     .message = "Auto follows your device's light or dark setting.",
                     .labels = VormackSettings::ThemeTexts};
    spec.load = [](SettingRow& row) { row.ShowChoice(ThemeText(LocalUser::Instance->ApplicationTheme())); };
    spec.save = [](SettingRow& row, SettingsScreen&) {
        const qsizetype theme = VormackSettings::ThemeTexts.indexOf(row.GetValue());
        if (theme >= 0 && ThemeMode(theme) != LocalUser::Instance->ApplicationTheme())
            LocalUser::Instance->SetApplicationTheme(ThemeMode(theme));
    };
    return spec;
}

} // namespace

const QStringList VormackSettings::ThemeTexts{"Auto", "Dark Mode", "Light Mode"};

VormackSettings::VormackSettings()
    : EditionSettings(AppInfo::Exercise, "workouts")
{
}

SettingsTable VormackSettings::Table() const
{
    return {
        {"You and Your Training",
         {TextSetting("fullname", "Name", "FullName", "Your name:"), BodyWeightSetting(), UnitsSetting(),
          BarbellSetting()}},
        {"Display",
         {TextSetting("calendarformat", "Date Format", "CalendarFormat",
                      "Show dates as:", {"mm/dd/yyyy", "dd/mm/yyyy", "yyyy/mm/dd"}),
          ThemeSetting()}},
    };
}

AccountSection* VormackSettings::MakeAccount()
{
    return Create<VormackAccountHandler>(this, this);
}
