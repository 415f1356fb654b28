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

bool StringPopup::HandleBackKey()
{
    // Half a password must not become the account's, and a refused address would be asked for again without end.
    const bool cancels = ContentType == InputKind::EmailAddress || ContentType == InputKind::Password;
    if (cancels)
        Cancel();
    return cancels;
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
