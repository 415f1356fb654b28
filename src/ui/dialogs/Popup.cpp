/*
 * Keeps the captions by position from 1 and works out the buttons' order, look and Enter target
 * from them whenever the view asks. Setup and the Mark methods only store state, so they can be
 * called in either order. An answer leaves through ButtonPressed or Cancel, and both do nothing
 * once the dialog is off the stack.
 */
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

QList<int> Popup::ButtonOrder(bool stacked) const
{
    QList<int> order;
    for (int position = 1; position <= m_captions.size(); ++position)
        order.append(position);
    // Only the order shown changes, not the positions: "Cancel", "Save", "Delete" stack as 2, 3,
    // 1, and "Cancel" still answers 1.
    if (stacked && Declines(1))
        order.move(0, order.size() - 1);
    return order;
}

// A sole "OK" is main at 1 and the second of two options at 2. Among three none is, as the last
// stands at 3, and neither is a "Cancel" in last place.
bool Popup::IsMain(int position) const
{
    return position == m_captions.size() && position < 3 && !Declines(position);
}

// The order of the checks is the ranking: a destructive option is drawn as a warning even when it
// is also the current one, and the current one is primary even when it is not the main one.
Popup::ButtonKind Popup::KindOf(int position, bool stacked) const
{
    if (position == m_destructiveOption)
        return ButtonKind::Destructive;
    if (position == m_current)
        return ButtonKind::Primary;
    if (IsMain(position))
        return m_destructive ? ButtonKind::Destructive : ButtonKind::Primary;
    return Declines(position) && stacked ? ButtonKind::Plain : ButtonKind::Secondary;
}

// A destructive dialog answers 1 before the current option is looked at. Three options with none
// marked current give 0, since none of them is main.
int Popup::EnterPosition() const
{
    if (m_destructive)
        return 1;
    if (m_current > 0)
        return m_current;
    for (int position = 1; position <= m_captions.size(); ++position) {
        if (IsMain(position) && position != m_destructiveOption)
            return position;
    }
    return 0;
}

QVariantList Popup::Listed(const QList<int>& values)
{
    QVariantList listed;
    for (int value : values)
        listed.append(value);
    return listed;
}

QVariantList Popup::Kinds(bool stacked) const
{
    QVariantList kinds;
    for (int position = 1; position <= m_captions.size(); ++position)
        kinds.append(int(KindOf(position, stacked)));
    return kinds;
}

void Popup::ButtonPressed(int id)
{
    if (!IsOnStack())
        return;
    m_buttonPressed = id;
    PopFromStack();
    // The dialog has left the stack by now, so another press made from within the callback is
    // ignored.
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
