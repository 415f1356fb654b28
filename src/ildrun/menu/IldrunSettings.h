#pragma once

#include "ui/widgets/settings/EditionSettings.h"

class IldrunAccountHandler;

/// The fasting edition's settings: one row for each setting of the user, written back at every change, and in the
/// edition's own app the account section under them.
class IldrunSettings : public EditionSettings {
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
    /// The unit last.
    void Save() override;
    /// The height and the weights.
    void MetricToggled() override;

    IldrunAccountHandler* Account() const { return m_account; }
    /// Other editions have account screens of their own.
    bool IsAccountShown() const;

    QQmlListProperty<SettingRow> FastingRows() { return {this, &m_fastingRows}; }
    QQmlListProperty<SettingRow> PersonalRows() { return {this, &m_personalRows}; }
    QQmlListProperty<SettingRow> AccountRows() { return {this, &m_accountRows}; }

protected:
    void Awake() override;
    void Start() override;

private:
    QList<SettingRow*> m_fastingRows;
    QList<SettingRow*> m_personalRows;
    QList<SettingRow*> m_accountRows;
    IldrunAccountHandler* m_account = nullptr;
};
