#pragma once

#include "common/notes/DayNote.h"
#include "ui/stack/UIState.h"

class SaveableSyncObject;

/// The notes of the current day, or of another record that has a `Notes` text. Every change is saved at once.
class NotesPopup : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QVariantList lines READ Lines NOTIFY changed)
public:
    /// The screen closes for a null record.
    void Edit(std::shared_ptr<SaveableSyncObject> record, const QString& title);

    /// A record without notes shows one empty note, which is stored once it is edited.
    const QList<DayNote>& LinesList() const { return m_notes; }
    QVariantList Lines() const;

    void AddNote();
    /// Adds a note and asks for its text.
    Q_INVOKABLE void WriteNewNote();
    Q_INVOKABLE void SetNote(int line);
    Q_INVOKABLE void SetTag(int line);
    Q_INVOKABLE void PromptDeletion(int line);

signals:
    void noteAdded();

protected:
    void Awake() override;
    void OnUnsupressed() override;

private:
    bool HasLine(int line) const { return line >= 0 && line < m_notes.size(); }
    void Refresh();
    void SetText(int line, const QString& text);
    void TagSet(int line, const NoteTag& tag);
    void Delete(int line);
    void SaveNotes();

    std::shared_ptr<SaveableSyncObject> m_record;
    QString m_title;
    QList<DayNote> m_notes;
};
