#include "vormack/menu/VormackSettings.h"

#include "base/AppInfo.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/numbers/NumberPopupText.h"
#include "vormack/menu/VormackAccountHandler.h"

namespace {

using Kind = SettingRow::FieldType;

const QStringList YesNo{"Yes", "No"};
const QStringList CalendarFormats{"mm/dd/yyyy", "dd/mm/yyyy", "yyyy/mm/dd"};
/// The weight row shows two decimals.
constexpr float ShownPrecision = 0.005f;

/// The body weight's row, whose dialog keeps to the weights that a person can have.
class WeightRow : public ChangeVariableButton {
public:
    using ChangeVariableButton::ChangeVariableButton;

protected:
    void AdjustFloatDialog(NumberPopupText& dialog) const override
    {
        ChangeVariableButton::AdjustFloatDialog(dialog);
        dialog.Min = std::round(BodyUnits::LbsToLocal(VormackSettings::LightestWeight));
        dialog.Max = std::round(BodyUnits::LbsToLocal(VormackSettings::HeaviestWeight));
    }
};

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

} // namespace

const QStringList VormackSettings::LoadOrder{"currentweight", "fullname", "calendarformat",
                                             "barbell",       "metric",   "themeMode"};
const QStringList VormackSettings::ThemeTexts{"Auto", "Dark Mode", "Light Mode"};

VormackSettings::VormackSettings()
{
    ChangeVariableButton* row = AddRow(m_bodyRows, "fullname", "Name", Kind::String);
    row->PopupMessage = "Your name:";
    row = AddRow(m_bodyRows, new WeightRow(this, "currentweight", "Body Weight", Kind::Float));
    row->Hint = "Counts toward the calories you burn";
    row = AddRow(m_bodyRows, "metric", "Metric Units", Kind::Options);
    row->OptionLables = YesNo;
    row = AddRow(m_bodyRows, "barbell", "Barbell", Kind::Options);
    row->Hint = "The bar that the plate calculator counts";
    row->PopupMessage = "Which bar do you load your plates on?";

    row = AddRow(m_displayRows, "calendarformat", "Date Format", Kind::Options);
    row->OptionLables = CalendarFormats;
    row->PopupMessage = "Show dates as:";
    row = AddRow(m_displayRows, "themeMode", "Theme", Kind::Options);
    row->OptionLables = ThemeTexts;
    row->PopupMessage = "Auto follows your device's light or dark setting.";

    row = AddRow(m_accountRows, "username", "Email", Kind::String);
    row->PopupMessage = "Your email address:";
    row = AddRow(m_accountRows, "password", "Password", Kind::String);
    row->PopupMessage = "Your password:";
    row->IsPassword = true;
}

bool VormackSettings::IsAccountShown() const
{
    return AppInfo::IsRunning(AppInfo::Exercise);
}

void VormackSettings::Awake()
{
    EditionSettings::Awake();
    m_account = Create<VormackAccountHandler>(this, this);
}

void VormackSettings::Start()
{
    EditionSettings::Start();
    Load();
}

void VormackSettings::ShowWeight(float number, const QString& label)
{
    SettingRow* row = Row("currentweight");
    if (!row)
        return;
    row->ResultLabelText = label;
    row->PopupMessage = label == u"KG" ? "Your weight in kilograms:" : "Your weight in pounds:";
    row->FloatResult(number);
}

void VormackSettings::ShowBarbell()
{
    SettingRow* row = Row("barbell");
    if (!row || !LocalUser::Instance)
        return;
    row->OptionLables = Barbells(LocalUser::Instance->UsesMetric());
    row->ShowChoice(LocalUser::Instance->BarbellType());
}

void VormackSettings::Load()
{
    m_canSave = false;
    const LocalUser& user = *LocalUser::Instance;
    // Every value goes in before the row's handler, so that filling the rows saves nothing.
    ShowWeight(BodyUnits::LbsToLocal(user.CurrentWeightInLbs()), user.UsesMetric() ? "KG" : "Lbs");
    if (SettingRow* row = Row("fullname"))
        row->StringResult(user.FullName());
    if (SettingRow* row = Row("calendarformat"))
        row->ShowChoice(user.CalendarFormat());
    ShowBarbell();
    if (SettingRow* row = Row("metric"))
        row->ShowSwitch(user.UsesMetric());
    if (SettingRow* row = Row("themeMode"))
        row->ShowChoice(ThemeText(user.ApplicationTheme()));

    BindRows(LoadOrder);
    m_canSave = true;
}

void VormackSettings::Save()
{
    if (!m_canSave || !LocalUser::Instance)
        return;
    LocalUser& user = *LocalUser::Instance;
    if (const SettingRow* row = Row("calendarformat"))
        user.SetCalendarFormat(row->GetValue());
    if (const SettingRow* row = Row("fullname"))
        user.SetFullName(row->GetValue());
    // In the unit in which it was shown, so before the unit changes. A weight that only went through the unit switch
    // is left as stored, since the factors there and back are not exact.
    if (const SettingRow* row = Row("currentweight");
        row && std::abs(row->GetFloatValue() - BodyUnits::LbsToLocal(user.CurrentWeightInLbs())) >= ShownPrecision)
        user.SetCurrentWeightInLbs(BodyUnits::LocalToPounds(row->GetFloatValue()));
    if (const SettingRow* row = Row("metric"))
        user.SetUsesMetric(row->GetValue() == YesNo[0]);
    // After the unit, so that the stored bar is named in the new one.
    if (SettingRow* row = Row("barbell")) {
        user.SetBarbellType(row->GetValue());
        row->SetValueField(user.BarbellType());
    }
    if (const SettingRow* row = Row("themeMode")) {
        const qsizetype theme = ThemeTexts.indexOf(row->GetValue());
        if (theme >= 0 && ThemeMode(theme) != user.ApplicationTheme())
            user.SetApplicationTheme(ThemeMode(theme));
    }
}

void VormackSettings::MetricToggled()
{
    m_canSave = false;
    const bool metric = LocalUser::Instance && LocalUser::Instance->UsesMetric();
    if (const SettingRow* row = Row("currentweight")) {
        const float shown = row->GetFloatValue();
        if (metric)
            ShowWeight(BodyUnits::PoundsToKG(shown), "KG");
        else
            ShowWeight(BodyUnits::KGToPounds(shown), "lbs");
    }
    ShowBarbell();
    m_canSave = true;
}
