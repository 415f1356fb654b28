#pragma once

#include "ui/widgets/settings/ChangeVariableButton.h"
#include "ui/widgets/settings/SettingsScreen.h"

class AccountSection;

/// The settings screen of the fasting and exercise editions: their table's rows, each change of which writes every
/// row back, and in the edition's own app the account section over them, with its e-mail and password rows.
class EditionSettings : public SettingsScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QQmlListProperty<SettingRow> accountRows READ AccountRows CONSTANT)
    Q_PROPERTY(AccountSection* account READ Account CONSTANT)
    Q_PROPERTY(bool accountShown READ IsAccountShown CONSTANT)
    Q_PROPERTY(QString records MEMBER m_records CONSTANT)
public:
    /// The screen's row of that name; null when it has none.
    ChangeVariableButton* Row(const QString& name) const;

    AccountSection* Account() const { return m_account; }
    /// Whether the app runs this edition; others have account screens of their own.
    bool IsAccountShown() const;

    QQmlListProperty<SettingRow> AccountRows() { return {this, &m_accountRows}; }

protected:
    /// `edition` is the name of the edition whose settings these are, and `records` what its account keeps, in the
    /// edition's words.
    EditionSettings(const char* edition, QString records);

    /// The account section with the edition's texts.
    virtual AccountSection* MakeAccount() = 0;

    void Awake() override;
    SettingRow* MakeRow(const SettingSpec& spec) override;
    size_t LeadingRows() const override;

private:
    const char* const m_edition;
    const QString m_records;
    QList<SettingRow*> m_accountRows;
    AccountSection* m_account = nullptr;
};
