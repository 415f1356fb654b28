/*
 * Adds the common dialogs to the registry, each under its type with options that say how it is
 * shown. Most entries also pass a function that fills the dialog with fixed texts and values
 * through the same setters that other callers use. The entries do not depend on one another, so a
 * new dialog needs just one more call here.
 */
#include "ui/dialogs/Dialogs.h"

#include "ui/dialogs/NoInternetScreen.h"
#include "ui/dialogs/choosers/IconPickerWindow.h"
#include "ui/dialogs/numbers/HeightPopup.h"
#include "ui/dialogs/numbers/NumericPopup.h"

void RegisterDialogs(ScreenRegistry& registry)
{
    const QString module = "Kindora.Ui";
    const ScreenOptions dialog = ScreenOptions::Dialog();

    // With two captions "No" is position 1 and "Yes" position 2, the main one that Enter takes.
    // The null callback leaves the answer unreported.
    registry.Add<Popup>(module, dialog, [](Popup* popup) {
        popup->SetTitle("Remove Food");
        popup->SetMessage("Would you like to remove 2 large Egg from today's log?");
        popup->Setup("No", "Yes", nullptr, true);
    });
    registry.Add<StringPopup>(module, dialog, [](StringPopup* popup) {
        popup->SetTitle("Meal Name");
        popup->SetMessage("What would you like to call this meal?");
        popup->StartingString = "Sunday brunch";
    });
    // Name and view are spelled out because this type has no view of its own name here: it is
    // shown by StringPopupView, the view of the single-line popup.
    registry.AddAs<MultiLineStringPopup>("MultiLineStringPopup", ScreenRegistry::ViewUrl(module, "StringPopupView"),
                                         dialog, [](StringPopup* popup) {
                                             popup->SetTitle("Message");
                                             popup->SetPlaceholder("Write to your coach");
                                         });
    // Index 1 highlights "Training Day". No tags are given, so a chosen row reports its label.
    registry.Add<ListSelectionPopup>(module, dialog, [](ListSelectionPopup* popup) {
        popup->Setup("Choose your goal for today.", {"Daily Goal", "Training Day", "Rest Day", "Weekend"}, 1);
    });
    registry.Add<NumberPopupText>(module, dialog, [](NumberPopupText* popup) {
        popup->SetTitle("Enter Amount");
        popup->SetMessage("What do you weigh today?");
        popup->SetLabel("Lbs");
        popup->StartingValue = 148.5f;
    });
    registry.Add<NumericPopup>(module, dialog, [](NumericPopup* popup) {
        popup->SetTitle("Water");
        popup->SetMessage("How much did you drink?");
        popup->SetLabel("glasses");
        popup->StartingValue = 4;
        popup->IncrementAmount = 0.5f;
    });
    // Registered without a function to fill it, as are the two screens at the end, which are shown
    // as a full page and a sheet instead of a dialog.
    registry.Add<HeightPopup>(module, dialog);
    registry.Add<DateTimePicker>(module, dialog,
                                 [](DateTimePicker* picker) { picker->Setup(DateTime::Now(), true, true, nullptr); });
    registry.Add<IconPickerWindow>(module, ScreenOptions::FullPage());
    registry.Add<NoInternetScreen>(module, ScreenOptions::Sheet());
}
