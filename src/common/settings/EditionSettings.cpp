/*
 * Builds a settings screen whose rows are ChangeVariableButtons, and puts an account section over
 * them when the app runs this edition. The email and password rows are made in the constructor and
 * kept in a list of their own, while the section itself follows in Awake.
 */
#include "common/settings/EditionSettings.h"

#include "base/AppInfo.h"
#include "common/account/AccountSection.h"

namespace {

/// What the account section takes on a phone, in rows: its heading, its two rows and the buttons under them.
constexpr size_t AccountSectionRows = 7;

} // namespace

EditionSettings::EditionSettings(const char* edition, QString records)
    : SettingsScreen(WriteBack::EveryRow)
    , m_edition(edition)
    , m_records(std::move(records))
{
    auto* row = new ChangeVariableButton(this, "username", "Email", SettingRow::FieldType::String);
    row->PopupMessage = "Your email address:";
    m_accountRows.append(row);
    row = new ChangeVariableButton(this, "password", "Password", SettingRow::FieldType::String);
    row->PopupMessage = "Your password:";
    row->IsPassword = true;
    m_accountRows.append(row);
}

ChangeVariableButton* EditionSettings::Row(const QString& name) const
{
    // Null both for an unknown name and for a row of another type.
    return qobject_cast<ChangeVariableButton*>(SettingsScreen::Row(name));
}

bool EditionSettings::IsAccountShown() const
{
    return AppInfo::IsRunning(m_edition);
}

void EditionSettings::Awake()
{
    SettingsScreen::Awake();
    // MakeAccount is pure virtual, so the constructor cannot call it: the subclass does not exist
    // yet at that point. Until here Account returns null.
    m_account = MakeAccount();
}

SettingRow* EditionSettings::MakeRow(const SettingSpec& spec)
{
    return new ChangeVariableButton(this, spec.key, spec.title, spec.kind);
}

size_t EditionSettings::LeadingRows() const
{
    // Other editions draw no section, so no rows are counted for it.
    return IsAccountShown() ? AccountSectionRows : 0;
}
