#pragma once

#include <QStringList>
#include <QVariant>
#include <QtQml/qqml.h>

class NumberPopupText;
class StringPopup;

/// The on/off mark of a row or switch.
class SettingsBoolIndicator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool on READ IsOn WRITE SetType NOTIFY changed)
public:
    using QObject::QObject;

    bool IsOn() const { return m_on; }
    void SetType(bool on);

signals:
    void changed();

private:
    bool m_on = false;
};

/// A row of a settings list: it shows a value and asks for a new one, and leaves storing it to its screen.
///
/// A screen owns its rows as children, sets them up before its view is made, and draws each with `SettingRowView`.
class SettingRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString variableName MEMBER VariableName CONSTANT)
    Q_PROPERTY(QString title MEMBER TitleField NOTIFY changed)
    Q_PROPERTY(QString hint MEMBER Hint NOTIFY changed)
    Q_PROPERTY(QString valueText READ ValueField NOTIFY changed)
    Q_PROPERTY(bool active READ IsActive NOTIFY changed)
    Q_PROPERTY(bool toggles READ Toggles NOTIFY changed)
    Q_PROPERTY(bool isSwitch READ IsSwitch NOTIFY changed)
    Q_PROPERTY(SettingsBoolIndicator* indicator MEMBER MyBoolIndicator CONSTANT)
public:
    enum class FieldType { String, Int, Float, Options, Height, Custom };

    SettingRow(QObject* parent, QString variableName, QString title, FieldType popupType);

    FieldType PopupType;
    QString VariableName;
    QString TitleField;
    /// A line of explanation under the title.
    QString Hint;
    QString PopupMessage;
    /// A unit that follows the value after one blank.
    QString ResultLabelText;
    QStringList OptionLables;
    int SelectedOption = 0;
    bool IsPassword = false;
    std::function<QString(float)> FormatNumberFunction;
    /// Last touches to the number dialog that a tap opens, such as the bounds of what may be typed.
    std::function<void(NumberPopupText&)> FinishNumberDialog;
    SettingsBoolIndicator* MyBoolIndicator = new SettingsBoolIndicator(this);

    /// The first active row of that name on the stack, looking from the top screen down; null when there is none.
    static SettingRow* FindVariable(const QString& name);

    Q_INVOKABLE virtual void Tapped();

    // Each of these shows a new value and raises `valueChanged`.
    void StringResult(const QString& text);
    void IntResult(int number);
    void FloatResult(float number);
    /// The answer of the three-button dialog: 1 to 3, or -1.
    void OptionResult(int position);
    /// The answer of the list dialog: the position of a label.
    void SelectionResult(const QVariant& tag);
    /// Shows the first of two labels, with the switch on, or the second.
    void ShowSwitch(bool on);
    /// Shows one of the labels, marked as the choice; a text that is none of them marks the first.
    void ShowChoice(const QString& text);

    /// The value as shown, unit and all; a password in the clear.
    QString GetValue() const { return m_value; }
    float GetFloatValue() const { return m_numericValue; }
    int GetIntValue() const;

    QString ValueField() const { return m_shown; }
    /// Changes what the row shows, and not its value.
    void SetValueField(const QString& text);
    bool IsActive() const { return m_active; }
    void SetActive(bool active);
    /// Whether a tap swaps two labels without a dialog.
    bool Toggles() const { return PopupType == FieldType::Options && OptionLables.size() == 2; }
    /// Whether those two labels mean on and off.
    bool IsSwitch() const { return Toggles() && (OptionLables[0] == u"Yes" || OptionLables[0] == u"Enabled"); }

signals:
    /// The position is that of a choice from the list, and -1 for any other change.
    void valueChanged(int position = -1);
    void changed();

protected:
    /// The number that `FloatResult` hands to the formatter.
    virtual float FormatterArgument(float number) const { return number; }

    // Finishing touches to the dialogs that a tap opens.
    virtual void AdjustTextDialog(StringPopup&) const {}
    virtual void AdjustFloatDialog(NumberPopupText&) const {}
    /// Only the diet editions have a dialog for it.
    virtual void AskForHeight() {}

private:
    void AskForText();
    void AskForInt();
    void AskForFloat();
    void AskForOption();
    QString WithLabel(const QString& text) const;
    void SetValue(const QString& value, bool masked = false);
    NumberPopupText* AskForNumber(float startingValue, bool integer);

    QString m_value;
    QString m_shown;
    float m_numericValue = 0;
    bool m_active = true;
};
