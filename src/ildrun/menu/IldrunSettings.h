#pragma once

#include "ui/stack/UIState.h"
#include "ui/widgets/settings/ChangeVariableButton.h"

class IldrunAccountHandler;

/// The fasting edition's settings: one row for each setting of the user, written back at every change, and in the
/// edition's own app the account section under them.
class IldrunSettings : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QQmlListProperty<SettingRow> fastingRows READ FastingRows CONSTANT)
    Q_PROPERTY(QQmlListProperty<SettingRow> personalRows READ PersonalRows CONSTANT)
    Q_PROPERTY(QQmlListProperty<SettingRow> accountRows READ AccountRows CONSTANT)
    Q_PROPERTY(IldrunAccountHandler* account READ Account CONSTANT)
    Q_PROPERTY(bool accountShown READ IsAccountShown CONSTANT)
public:
    /// The rows in the order in which they are filled.
    static const QStringList LoadOrder;

    IldrunSettings();

    void Load();
    /// Writes every row to its setting, the unit last; nothing while the screen fills its own rows.
    void Save();
    /// Shows the height and the weights in the unit that is set now.
    void MetricToggled();
    static QString HeightFormatter(float value);

    ChangeVariableButton* Row(const QString& name) const;
    IldrunAccountHandler* Account() const { return m_account; }
    /// Other editions have account screens of their own.
    bool IsAccountShown() const;
    bool CanSave() const { return m_canSave; }

    QQmlListProperty<SettingRow> FastingRows() { return {this, &m_fastingRows}; }
    QQmlListProperty<SettingRow> PersonalRows() { return {this, &m_personalRows}; }
    QQmlListProperty<SettingRow> AccountRows() { return {this, &m_accountRows}; }

protected:
    void Awake() override;
    void Start() override;

private:
    ChangeVariableButton* AddRow(QList<SettingRow*>& group, const QString& name, const QString& title,
                                 SettingRow::FieldType kind);

    QList<SettingRow*> m_fastingRows;
    QList<SettingRow*> m_personalRows;
    QList<SettingRow*> m_accountRows;
    IldrunAccountHandler* m_account = nullptr;
    bool m_canSave = false;
    bool m_bound = false;
};
