/*
 * Looks up rows among the screen's direct children by variable name and ties their changes to
 * Save. Rows must be added before BindRows runs, since a name without a row is skipped and a later
 * call does nothing.
 */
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

void EditionSettings::BindRows(const QStringList& names)
{
    if (std::exchange(m_bound, true))
        return;
    for (const QString& name : names) {
        SettingRow* row = Row(name);
        if (!row)
            continue;
        connect(row, &SettingRow::valueChanged, this, [this] { Save(); });
        // Connected after the save, so a change of unit is stored by Save before MetricToggled
        // shows the rows in it.
        if (name == u"metric")
            connect(row, &SettingRow::valueChanged, this, [this] { MetricToggled(); });
    }
}
