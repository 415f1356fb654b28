#include "ui/dialogs/Popup.h"

#include "ui/stack/UIManager.h"

void Popup::Setup(const QString& okayMessage, bool showCancel)
{
    SetButtons({okayMessage}, showCancel);
}

void Popup::Setup(const QString& button1, const QString& button2, DialogSelection callback, bool showCancel)
{
    SelectionCallback = std::move(callback);
    SetButtons({button1, button2}, showCancel);
}

void Popup::Setup(const QString& button1, const QString& button2, const QString& button3, DialogSelection callback,
                  bool showCancel)
{
    SelectionCallback = std::move(callback);
    SetButtons({button1, button2, button3}, showCancel);
}

void Popup::SetButtons(const QStringList& captions, bool showCancel)
{
    Set(m_captions, captions);
    Set(m_cancelShown, showCancel);
}

void Popup::ButtonPressed(int id)
{
    if (!IsOnStack())
        return;
    m_buttonPressed = id;
    PopFromStack();
    SelectionCallback(id);
}

void Popup::Cancel()
{
    if (!IsOnStack())
        return;
    m_cancelled = true;
    SelectionCallback(Cancelled);
    // The callback may have opened another dialog, which has to stay.
    Manager()->Remove(this);
}
