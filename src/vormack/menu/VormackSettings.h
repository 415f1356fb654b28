#pragma once

#include "ui/widgets/settings/EditionSettings.h"

class VormackAccountHandler;

/// The exercise edition's settings: body weight, units, the barbell of the plate calculator, the date format and the
/// theme, each written back at every change, and in the edition's own app the account section over them.
class VormackSettings : public EditionSettings {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QQmlListProperty<SettingRow> bodyRows READ BodyRows CONSTANT)
    Q_PROPERTY(QQmlListProperty<SettingRow> displayRows READ DisplayRows CONSTANT)
    Q_PROPERTY(QQmlListProperty<SettingRow> accountRows READ AccountRows CONSTANT)
    Q_PROPERTY(VormackAccountHandler* account READ Account CONSTANT)
    Q_PROPERTY(bool accountShown READ IsAccountShown CONSTANT)
public:
    /// The rows in the order in which they are filled.
    static const QStringList LoadOrder;
    static const QStringList ThemeTexts;
    /// What a body weight may be, in pounds.
    static constexpr float LightestWeight = 40;
    static constexpr float HeaviestWeight = 1000;

    VormackSettings();

    void Load();
    /// The weight before the unit, and the barbell after it.
    void Save() override;
    /// The weight and the barbell.
    void MetricToggled() override;

    VormackAccountHandler* Account() const { return m_account; }
    /// Other editions have account screens of their own.
    bool IsAccountShown() const;

    QQmlListProperty<SettingRow> BodyRows() { return {this, &m_bodyRows}; }
    QQmlListProperty<SettingRow> DisplayRows() { return {this, &m_displayRows}; }
    QQmlListProperty<SettingRow> AccountRows() { return {this, &m_accountRows}; }

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowWeight(float number, const QString& label);
    void ShowBarbell();

    QList<SettingRow*> m_bodyRows;
    QList<SettingRow*> m_displayRows;
    QList<SettingRow*> m_accountRows;
    VormackAccountHandler* m_account = nullptr;
};
