/*
 * Opens the dialog that fits the row's kind and turns its answer into the row's new value. Tapped
 * picks an AskFor method, which gives the dialog one of the Result methods as its callback; these
 * format the answer, keep it through SetValue and raise valueChanged, on which a screen can store
 * it. ShowSwitch and ShowChoice take the same path, so filling a row from code raises the signal
 * too. Without a UIManager no dialog opens, but a row with two labels still toggles.
 */
#include "ui/widgets/settings/SettingRow.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "ui/dialogs/ListSelectionPopup.h"
#include "ui/dialogs/Popup.h"
#include "ui/dialogs/StringPopup.h"
#include "ui/dialogs/numbers/NumberPopupText.h"
#include "ui/stack/UIManager.h"

void SettingsBoolIndicator::SetType(bool on)
{
    if (std::exchange(m_on, on) != on)
        emit changed();
}

SettingRow::SettingRow(QObject* parent, QString variableName, QString title, FieldType popupType)
    : QObject(parent)
    , PopupType(popupType)
    , VariableName(std::move(variableName))
    , TitleField(std::move(title))
{
}

SettingRow* SettingRow::FindVariable(const QString& name)
{
    if (!UIManager::ManagerInstance)
        return nullptr;
    const QList<UIState*>& stack = UIManager::ManagerInstance->Stack();
    for (auto screen = stack.rbegin(); screen != stack.rend(); ++screen) {
        // Nested children count as well as direct ones. An inactive row is passed over, so an
        // active one of the same name further down the stack can be found.
        for (SettingRow* row : (*screen)->findChildren<SettingRow*>()) {
            if (row->m_active && row->VariableName == name)
                return row;
        }
    }
    return nullptr;
}

void SettingRow::Tapped()
{
    switch (PopupType) {
    case FieldType::String:
        return AskForText();
    case FieldType::Int:
        return AskForInt();
    case FieldType::Float:
        return AskForFloat();
    case FieldType::Options:
        return AskForOption();
    case FieldType::Height:
        return AskForHeight();
    case FieldType::Custom:
        // The value stays as it is; the signal alone tells the listener to act on the tap.
        emit valueChanged();
    }
}

void SettingRow::StringResult(const QString& text)
{
    // An empty password is not masked, so the row does not look as if one were set.
    SetValue(WithLabel(text), IsPassword && !text.isEmpty());
    emit valueChanged();
}

void SettingRow::IntResult(int number)
{
    Log::Debug(Log::Ui, VariableName + " Int Being set!" + QString::number(number));
    // A float holds whole numbers exactly up to 16,777,216. Without a formatter the text is made
    // from the int itself.
    m_numericValue = float(number);
    SetValue(WithLabel(FormatNumberFunction ? FormatNumberFunction(m_numericValue) : QString::number(number)));
    Log::Debug(Log::Ui, VariableName + " set to " + GeneralText(m_numericValue));
    emit valueChanged();
}

void SettingRow::FloatResult(float number)
{
    // The full number is kept and only the text may be rounded: where FormatterArgument truncates,
    // 2.7 is formatted as 2 while GetFloatValue still gives 2.7.
    m_numericValue = number;
    SetValue(WithLabel(FormatNumberFunction ? FormatNumberFunction(FormatterArgument(number))
                                            : FormatNumber(number, u"##0.##")));
    emit valueChanged();
}

void SettingRow::OptionResult(int position)
{
    // Positions count from 1, so 2 picks the label at index 1. An answer of -1 leaves the value
    // alone, yet the signal below is still raised.
    if (position >= 1 && position <= OptionLables.size())
        StringResult(OptionLables.at(position - 1));
    emit valueChanged();
}

void SettingRow::SelectionResult(const QVariant& tag)
{
    // Positions count from 0 here, unlike in OptionResult. A tag of another type becomes -1 and is
    // turned down with the value unchanged.
    const int position = tag.typeId() == QMetaType::Int ? tag.toInt() : -1;
    if (position < 0 || position >= OptionLables.size()) {
        Log::Error(Log::Ui, "SelectionResult is being used incorrectly.");
        return;
    }
    SelectedOption = position;
    SetValue(OptionLables.at(position));
    emit valueChanged(position);
}

int SettingRow::GetIntValue() const
{
    return TruncateToInt(m_numericValue);
}

void SettingRow::SetValueField(const QString& text)
{
    m_shown = text;
    emit changed();
}

void SettingRow::SetActive(bool active)
{
    m_active = active;
    emit changed();
}

void SettingRow::AskForText()
{
    UIManager* manager = UIManager::ManagerInstance;
    StringPopup* popup = manager ? manager->PushStringPopup(PopupMessage, "Change Setting") : nullptr;
    if (!popup)
        return;
    if (IsPassword)
        popup->ContentType = StringPopup::InputKind::Password;
    // "No Account" stands in for a missing user name, so the dialog starts empty instead of
    // offering it for editing.
    popup->StartingString = VariableName == "username" && m_value == "No Account" ? QString() : m_value;
    popup->OnClosedCallback = {this, [this](const QString& text) { StringResult(text); }};
    // Runs last, so a subclass can override what was set above.
    AdjustTextDialog(*popup);
}

void SettingRow::AskForInt()
{
    if (NumberPopupText* popup = AskForNumber(float(GetIntValue()), true))
        popup->OnClosedCallback = {this, &SettingRow::IntResult};
}

void SettingRow::AskForFloat()
{
    if (NumberPopupText* popup = AskForNumber(m_numericValue, false)) {
        popup->OnClosedCallbackFloat = {this, &SettingRow::FloatResult};
        // Comes after FinishNumberDialog, which AskForNumber has already run, so the subclass has
        // the last word. Rows of whole numbers do not pass through here.
        AdjustFloatDialog(*popup);
    }
}

NumberPopupText* SettingRow::AskForNumber(float startingValue, bool integer)
{
    UIManager* manager = UIManager::ManagerInstance;
    // A whole number is written and typed without a decimal part.
    NumberPopupText* popup = manager ? manager->PushNumericPopup(PopupMessage, integer) : nullptr;
    if (popup) {
        popup->StartingValue = startingValue;
        popup->FloatFormatNumberFunction = FormatNumberFunction;
        if (FinishNumberDialog)
            FinishNumberDialog(*popup);
    }
    return popup;
}

void SettingRow::AskForOption()
{
    const QStringList labels = OptionLables;
    // Two labels swap at once. With "Yes" and "No", a value of "Yes" becomes "No" with the mark
    // off; any other value, even an empty one, becomes "Yes" with the mark on.
    if (labels.size() == 2) {
        // The mark moves first, so that a screen that turns the change down can put it back.
        const bool first = m_value != labels[0];
        MyBoolIndicator->SetType(first);
        StringResult(labels[first ? 0 : 1]);
        return;
    }

    UIManager* manager = UIManager::ManagerInstance;
    if (!manager)
        return;
    if (labels.size() > 3) {
        if (ListSelectionPopup* list = manager->PushListSelectionPopup(PopupMessage)) {
            // The tag must stay an int from 0, which is what SelectionResult accepts. The mark
            // follows SelectedOption and not the shown text.
            for (int position = 0; position < labels.size(); ++position)
                list->AddData(labels[position], QVariant(position), position == SelectedOption);
            list->OnSelectedCallback = {this, [this](const QVariant& tag) { SelectionResult(tag); }};
        }
    } else if (Popup* popup = manager->PushPopup(PopupMessage, TitleField)) {
        // The dialog names the setting and marks the choice that holds now.
        if (labels.size() == 3)
            popup->Setup(labels[0], labels[1], labels[2], {this, &SettingRow::OptionResult}, false);
        else if (labels.size() == 1)
            popup->Setup(labels[0], false);
        // Adding 1 gives the numbering of OptionResult: the second label is 2. A value that is
        // none of the labels gives -1 + 1 = 0.
        popup->MarkCurrent(int(labels.indexOf(m_value)) + 1);
    }
}

QString SettingRow::WithLabel(const QString& text) const
{
    return ResultLabelText.isEmpty() ? text : text + u' ' + ResultLabelText;
}

void SettingRow::SetValue(const QString& value, bool masked)
{
    // The clear text stays here for GetValue and for the next dialog. The dots are always six, so
    // they do not show how long a password is.
    m_value = value;
    SetValueField(masked ? QStringLiteral("••••••") : value);
}

void SettingRow::ShowSwitch(bool on)
{
    // The mark moves before StringResult raises valueChanged, so a listener that reads the
    // indicator finds the new state.
    MyBoolIndicator->SetType(on);
    StringResult(OptionLables.value(on ? 0 : 1));
}

void SettingRow::ShowChoice(const QString& text)
{
    // indexOf gives -1 for an unknown text, which is lifted to 0. The position is set before the
    // signal, so that a listener sees it together with the new text.
    SelectedOption = std::max(0, int(OptionLables.indexOf(text)));
    StringResult(text);
}
