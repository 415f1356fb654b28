#pragma once

#include "ui/stack/UIState.h"
#include "ui/widgets/settings/ChangeVariableButton.h"

/// The settings screen of the fasting and exercise editions: its rows, found by their variable names, are filled from
/// the user's settings and written back at every change. The screens differ in their rows and what those store.
class EditionSettings : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    /// The screen's row of that name; null when it has none.
    ChangeVariableButton* Row(const QString& name) const;
    bool CanSave() const { return m_canSave; }

    /// Writes every row to its setting; nothing while the screen fills its own rows.
    virtual void Save() = 0;
    /// Shows the rows that hold measurements in the unit that is set now.
    virtual void MetricToggled() = 0;

protected:
    ChangeVariableButton* AddRow(QList<SettingRow*>& group, const QString& name, const QString& title,
                                 SettingRow::FieldType kind);
    /// Adds a row of a kind of its own.
    ChangeVariableButton* AddRow(QList<SettingRow*>& group, ChangeVariableButton* row);

    /// Has every change of these rows saved, the first time only; the "metric" row's also shows the new unit.
    void BindRows(const QStringList& names);

    /// Rows are written back only while true.
    bool m_canSave = false;

private:
    bool m_bound = false;
};
