/*
 * Lets the number dialog of a float row step by 0.1.
 */
#include "ui/widgets/settings/ChangeVariableButton.h"

#include "ui/dialogs/numbers/NumberPopupText.h"

void ChangeVariableButton::AdjustFloatDialog(NumberPopupText& dialog) const
{
    dialog.IncrementAmount = 0.1f;
}
