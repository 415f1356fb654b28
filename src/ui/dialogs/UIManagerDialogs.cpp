/*
 * Builds the manager's ready-made dialogs as thin layers over Push. Most go through
 * PushTitledDialog, which fills in message and title, and then add buttons, a callback or a kind
 * of input. The dialog is returned at once while the answer comes later through its callback, so a
 * caller can still adjust what it got. A push may yield null; the helpers that adjust a dialog
 * check for that and hand the null on.
 */
#include "base/Log.h"
#include "device/Device.h"
#include "ui/dialogs/Dialogs.h"

namespace {

// T needs SetMessage and SetTitle, and must be a type that Push can make without arguments.
template <class T>
T* PushTitledDialog(UIManager* manager, const QString& message, const QString& title)
{
    T* dialog = manager->Push<T>();
    if (dialog) {
        dialog->SetMessage(message);
        dialog->SetTitle(title);
    }
    return dialog;
}

} // namespace

Popup* UIManager::PushPopup(const QString& message, const QString& title)
{
    return PushTitledDialog<Popup>(this, message, title);
}

Popup* UIManager::ShowMessage(const QString& message, const QString& okText, const QString& titleText, Choice callback)
{
    Popup* popup = PushPopup(message, titleText);
    if (popup) {
        popup->Setup(okText, false);
        // This form of Setup takes no callback, so the choice handler is stored on its own.
        popup->SelectionCallback = std::move(callback);
    }
    return popup;
}

Popup* UIManager::ShowYesNoDialog(const QString& message, Choice callback, const QString& title, bool allowCancel)
{
    // "No" is the first button and "Yes" the second, since Popup::Yes is the answer of the second
    // button.
    return ShowTwoChoiceDialog(message, std::move(callback), "No", "Yes", title, allowCancel);
}

Popup* UIManager::Confirm(const QString& message, const QString& title, Callback<void()> onYes)
{
    // Drops every answer but Yes, so the caller is not told of a refusal. Use ShowYesNoDialog
    // where "No" matters as well.
    const auto answered = [onYes](int answer) {
        if (answer == Popup::Yes)
            onYes();
    };
    return ShowYesNoDialog(message, {this, answered}, title);
}

Popup* UIManager::ConfirmLoss(const QString& message, const QString& title, Callback<void()> onYes)
{
    Popup* popup = Confirm(message, title, std::move(onYes));
    if (popup)
        popup->MarkDestructive();
    return popup;
}

Popup* UIManager::ShowTwoChoiceDialog(const QString& message, Choice callback, const QString& button1,
                                      const QString& button2, const QString& title, bool allowCancel)
{
    Popup* popup = PushPopup(message, title);
    if (popup)
        popup->Setup(button1, button2, std::move(callback), allowCancel);
    return popup;
}

// The answer of button2 is Popup::Yes and that of button3 is Popup::Third, whatever their captions
// say.
Popup* UIManager::ShowThreeChoiceDialog(const QString& message, Choice callback, const QString& button1,
                                        const QString& button2, const QString& button3, const QString& title,
                                        bool allowCancel)
{
    Popup* popup = PushPopup(message, title);
    if (popup)
        popup->Setup(button1, button2, button3, std::move(callback), allowCancel);
    return popup;
}

StringPopup* UIManager::PushStringPopup(const QString& message, const QString& title, Callback<void(QString)> onClosed,
                                        const QString& startingString)
{
    auto* popup = PushTitledDialog<StringPopup>(this, message, title);
    if (popup) {
        popup->OnClosedCallback = std::move(onClosed);
        // Setting this after the push still takes effect, because Text() falls back on it until
        // something is typed.
        popup->StartingString = startingString;
    }
    return popup;
}

StringPopup* UIManager::PushPasswordPopup(const QString& message, const QString& title,
                                          Callback<void(QString)> onClosed)
{
    StringPopup* popup = PushStringPopup(message, title, std::move(onClosed));
    if (popup)
        popup->ContentType = StringPopup::InputKind::Password;
    return popup;
}

NumberPopupText* UIManager::PushNumericPopup()
{
    return Push<NumberPopupText>();
}

NumberPopupText* UIManager::PushNumericPopup(const QString& message, Callback<void(float)> callback)
{
    // The explicit false picks the overload that takes an integer flag. That one is given no
    // callback here, as the float callback has a field of its own.
    NumberPopupText* popup = PushNumericPopup(message, false);
    if (popup)
        popup->OnClosedCallbackFloat = std::move(callback);
    return popup;
}

NumberPopupText* UIManager::PushNumericPopup(const QString& message, bool integer, Callback<void(int)> callback)
{
    auto* popup = PushTitledDialog<NumberPopupText>(this, message, "Enter Amount");
    if (popup) {
        popup->IsInteger = integer;
        popup->OnClosedCallback = std::move(callback);
    }
    return popup;
}

ListSelectionPopup* UIManager::PushListSelectionPopup(const QString& message)
{
    return PushTitledDialog<ListSelectionPopup>(this, message, {});
}

// Each label's position becomes its tag. With three labels and selected 1, the tags are 0, 1 and 2
// and the second row is marked; an index outside the list marks none.
ListSelectionPopup* UIManager::PushListSelectionPopup(const QString& message, const QStringList& labels, int selected,
                                                      Callback<void(int)> onChosen)
{
    ListSelectionPopup* popup = PushListSelectionPopup(message);
    if (!popup)
        return nullptr;
    for (int index = 0; index < labels.size(); ++index)
        popup->AddData(labels[index], index, index == selected);
    // The tag comes back as a QVariant and is turned into the index that the caller expects.
    popup->OnSelectedCallback = {popup, [onChosen](QVariant tag) { onChosen(tag.toInt()); }};
    return popup;
}

DateTimePicker* UIManager::PushDateTimePicker(DateTime startDate, bool showDate, bool showTime,
                                              Callback<void(DateTime)> callback)
{
    auto* picker = Push<DateTimePicker>();
    if (picker)
        picker->Setup(startDate, showDate, showTime, std::move(callback));
    return picker;
}

// Pushes no dialog of its own: the device is asked for the review, and a failure is only logged.
void UIManager::PushRatingsPopup()
{
    if (const QString error = Device::Instance().RequestReview(); !error.isEmpty())
        Log::Debug(Log::Ui, "RATING ERROR: " + error);
}

UIState* UIManager::PushContactUs(bool anon)
{
    // The popup belongs to a feature above this layer, which knows it by name only.
    UIState* popup = Push("ContactUsPopup");
    // Checked by class name because the type is not known here. A screen of another class is
    // reported as null.
    if (!popup || !popup->inherits("ContactUsPopup"))
        return nullptr;
    // Called by name for the same reason, so SetToAnon must stay invokable through the meta-object
    // under exactly this name.
    if (anon)
        QMetaObject::invokeMethod(popup, "SetToAnon");
    return popup;
}
