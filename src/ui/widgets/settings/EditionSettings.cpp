#include "ui/widgets/settings/EditionSettings.h"

ChangeVariableButton* EditionSettings::Row(const QString& name) const
{
    for (ChangeVariableButton* row : findChildren<ChangeVariableButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (row->VariableName == name)
            return row;
    }
    return nullptr;
}

ChangeVariableButton* EditionSettings::AddRow(QList<SettingRow*>& group, const QString& name, const QString& title,
                                              SettingRow::FieldType kind)
{
    return AddRow(group, new ChangeVariableButton(this, name, title, kind));
}

ChangeVariableButton* EditionSettings::AddRow(QList<SettingRow*>& group, ChangeVariableButton* row)
{
    group.append(row);
    return row;
}

void EditionSettings::ShowChoice(SettingRow& row, const QString& text)
{
    row.SelectedOption = std::max(0, int(row.OptionLables.indexOf(text)));
    row.StringResult(text);
}

void EditionSettings::ShowSwitch(SettingRow& row, bool on)
{
    row.MyBoolIndicator->SetType(on);
    row.StringResult(row.OptionLables.value(on ? 0 : 1));
}

void EditionSettings::BindRows(const QStringList& names)
{
    if (std::exchange(m_bound, true))
        return;
    for (const QString& name : names) {
        SettingRow* row = Row(name);
        if (!row)
            continue;
        connect(row, &SettingRow::valueChanged, this, [this] { Save(); });
        if (name == u"metric")
            connect(row, &SettingRow::valueChanged, this, [this] { MetricToggled(); });
    }
}
