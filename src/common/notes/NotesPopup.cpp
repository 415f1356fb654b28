/*
 * Edits the notes of one record as numbered lines. Edit takes the record and Refresh reads its
 * text into m_notes; the answers of the dialogs change that list, and SaveNotes writes all of it
 * back and refreshes from the record. A dialog answers later, when the list may have changed, so
 * the methods that take a line number check it again before they use it.
 */
#include "common/notes/NotesPopup.h"

#include "base/Numbers.h"
#include "model/diary/DayLog.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"

namespace {

constexpr char NotesKey[] = "Notes";
constexpr float UsualReading = 100;

} // namespace

// Without a user or a current log the record stays null until Edit is called.
void NotesPopup::Awake()
{
    if (const DayLogPtr log = LocalUser::Instance ? LocalUser::Instance->CurrentLog() : nullptr)
        Edit(log, QString("Notes for Day %1").arg(log->Day()));
}

void NotesPopup::Edit(std::shared_ptr<SaveableSyncObject> record, const QString& title)
{
    m_record = std::move(record);
    m_title = title;
    Refresh();
}

void NotesPopup::OnUnsupressed()
{
    UIState::OnUnsupressed();
    // Reads the record again, because it may have changed while another screen covered this one.
    Refresh();
}

void NotesPopup::Refresh()
{
    if (!m_record) {
        Manager()->Remove(this);
        return;
    }
    m_notes = DayNote::Parse(m_record->Get<QString>(NotesKey));
    if (m_notes.isEmpty())
        m_notes.append(DayNote());
    emit changed();
}

QVariantList NotesPopup::Lines() const
{
    QVariantList lines;
    for (const DayNote& note : m_notes)
        lines << QVariantMap{
            {"text", QString(u'*' + note.Text)}, {"tag", QString(u'[' + note.Tag + u']')}, {"empty", note.IsEmpty()}};
    return lines;
}

void NotesPopup::AddNote()
{
    // Starts from the record, not from m_notes, whose placeholder may not be stored: a record
    // without notes gets one new note here, not two.
    m_notes = DayNote::Parse(m_record->Get<QString>(NotesKey)) << DayNote();
    SaveNotes();
    emit noteAdded();
}

void NotesPopup::WriteNewNote()
{
    AddNote();
    SetNote(int(m_notes.size()) - 1);
}

void NotesPopup::SetNote(int line)
{
    if (!HasLine(line))
        return;
    const DayNote note = m_notes[line];
    if (note.Type != DayNote::NumberType) {
        Manager()->PushStringPopup("Add your note.", "Notes",
                                   {this, [this, line](QString text) { SetText(line, text); }},
                                   note.IsEmpty() ? QString() : note.Text);
        return;
    }
    const auto entered = [this, line](float value) {
        // Keeps one decimal, so 104.26 is stored as 104.3.
        SetText(line, GeneralText(float(RoundHalfEven(value, 1)), NumberStyle::Device));
    };
    const float reading = ParseFloat(note.Text).value_or(0);
    // A note with "95" starts the dialog at 95; the text of an empty note is no number, gives 0
    // and so starts it at 100.
    Manager()->PushNumericPopup("Notes", {this, entered})->StartingValue = reading > 0 ? reading : UsualReading;
}

void NotesPopup::SetText(int line, const QString& text)
{
    if (!HasLine(line))
        return;
    m_notes[line].Text = text;
    SaveNotes();
}

void NotesPopup::SetTag(int line)
{
    if (!HasLine(line))
        return;
    const QList<NoteTag> tags = NoteTag::Table();
    QStringList labels;
    // Stays -1, no selection, when the table lacks the note's tag.
    int selected = -1;
    for (const NoteTag& tag : tags) {
        if (tag.Tag == m_notes[line].Tag)
            selected = int(labels.size());
        labels << tag.Label;
    }
    labels << "Delete This Note?";
    // The deletion entry follows the tags, so with six tags index 6 deletes the note. The captured
    // copy of the table keeps the indexes matched to the labels on show, even if the configuration
    // changes meanwhile.
    const auto chosen = [this, line, tags](int index) {
        if (index < tags.size())
            TagSet(line, tags[index]);
        else
            Delete(line);
    };
    Manager()->PushListSelectionPopup("Select Your Tag", labels, selected, {this, chosen});
}

void NotesPopup::TagSet(int line, const NoteTag& tag)
{
    if (!HasLine(line) || tag.Tag.isEmpty())
        return;
    // The type stays as it was: it decides which dialog the note's text is written in.
    m_notes[line].Tag = tag.Tag;
    SaveNotes();
}

void NotesPopup::PromptDeletion(int line)
{
    // An empty note has nothing to lose and goes without a question.
    if (HasLine(line) && m_notes[line].IsEmpty())
        Delete(line);
    else
        Manager()->ConfirmLoss("Delete This Note?", "Delete", {this, [this, line] { Delete(line); }});
}

void NotesPopup::Delete(int line)
{
    if (!HasLine(line))
        return;
    m_notes.removeAt(line);
    // Removing the last note stores an empty text, for which Refresh shows the placeholder again.
    SaveNotes();
}

void NotesPopup::SaveNotes()
{
    m_record->Set(NotesKey, DayNote::Serialize(m_notes));
    m_record->SetDirty(true);
    // Looks at the whole list, so saving a change to another note sets the flag too.
    if (std::ranges::count(m_notes, DayNote::BloodSugarTag, &DayNote::Tag) > 0)
        LocalUser::Instance->SetBloodSugarWasSet(true);
    // Shows the texts as Serialize stored them: one that was cleared comes back as "Empty Note".
    Refresh();
}
