/*
 * Ends the dialog from typing, and reports once it has left the stack: the text, or the
 * cancellation.
 */
#include "ui/dialogs/StringPopup.h"

void StringPopup::KeyboardStatusChanged(KeyboardStatus status)
{
    if (Supressed())
        return;
    if (status == KeyboardStatus::Done)
        ButtonPressed(1);
    else
        Cancel();
}

void StringPopup::OnSupression()
{
    Popup::OnSupression();
    if (IsOnStack())
        return;
    if (m_cancelled)
        OnCancelledCallback();
    else
        OnClosedCallback(Text());
}
