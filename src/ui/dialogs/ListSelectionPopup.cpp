/*
 * Fills the rows and turns taps into one answer. A tap on another row goes through
 * ChangeSelection, which moves m_current and reports the row's tag to OnHighlight. A tap on the
 * highlighted row goes through Submit to SelectionComplete, which takes the dialog off the stack
 * and reports the choice.
 */
#include "ui/dialogs/ListSelectionPopup.h"

void ListSelectionPopup::AddData(const QString& label, const QVariant& tag, bool selected)
{
    m_rows.append({label, tag.isValid() ? tag : QVariant(label)});
    // The rows are announced before the index moves, so that a view told of the new index already
    // has its row.
    emit rowsChanged();
    if (selected)
        Set(m_current, int(m_rows.size()) - 1);
}

void ListSelectionPopup::Setup(const QString& message, const QStringList& labels, int selected)
{
    Setup(message, labels, {}, selected);
}

void ListSelectionPopup::Setup(const QString& message, const QStringList& labels, const QVariantList& tags,
                               int selected)
{
    // Rows are appended to those already there. A tag list that is shorter than the labels, or
    // empty, yields invalid tags, which AddData replaces with the label.
    SetMessage(message);
    for (int index = 0; index < labels.size(); ++index)
        AddData(labels[index], tags.value(index), index == selected);
}

QStringList ListSelectionPopup::Labels() const
{
    QStringList labels;
    for (const ListItemElement& row : m_rows)
        labels.append(row.Label);
    return labels;
}

void ListSelectionPopup::Select(int index)
{
    if (index == m_current)
        Submit();
    else
        ChangeSelection(index);
}

void ListSelectionPopup::ChangeSelection(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    Set(m_current, index);
    OnHighlight(m_rows[index].Tag);
}

void ListSelectionPopup::Submit()
{
    if (const ListItemElement* row = CurrentSelection())
        SelectionComplete(row->Tag);
}

void ListSelectionPopup::SelectionComplete(const QVariant& tag)
{
    if (!IsOnStack())
        return;
    // Cleared before the pop, or the suppression that follows could report a dismissal on top of
    // the choice.
    OnDismissedCallback = nullptr;
    PopFromStack();
    OnSelectedCallback(tag);
}

void ListSelectionPopup::OnSupression()
{
    DialogState::OnSupression();
    if (!IsOnStack())
        OnDismissedCallback();
}
