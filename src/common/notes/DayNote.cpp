/*
 * Converts a record's notes between one stored string and a list, and reads the table of tags in a
 * similar way. Parse splits the notes first and then the fields of each, in the order text, tag,
 * type. Serialize writes the same order and keeps both separators out of the fields, so that its
 * output splits at the same places again.
 */
#include "common/notes/DayNote.h"

#include "backend/rest/ParseConfig.h"
#include "base/Numbers.h"

namespace {

constexpr QChar NoteSeparator = u'▲';
constexpr QChar FieldSeparator = u'■';
constexpr char DefaultTags[] = "NOTE|NOTE|STRING;BLOOD SUGAR|B. SUGAR|NUMBER;MEASUREMENT|MEAS.|STRING;"
                               "HUNGER LEVEL|HUNGER|STRING;TODAY'S MOOD|MOOD|STRING;MISCELLANEOUS|MISC.|STRING";

QString WithoutSeparators(QString field)
{
    return field.replace(NoteSeparator, u' ').replace(FieldSeparator, u' ');
}

} // namespace

QList<DayNote> DayNote::Parse(const QString& stored)
{
    // Supplies the defaults for absent fields: a stored "Ran 5 km" without separators becomes a
    // note with the tag NOTE and the type STRING.
    const DayNote plain;
    QList<DayNote> notes;
    for (const QString& piece : stored.split(NoteSeparator, Qt::SkipEmptyParts)) {
        const QStringList fields = piece.split(FieldSeparator);
        notes.append({fields[0], fields.value(1, plain.Tag), fields.value(2, plain.Type)});
    }
    return notes;
}

QString DayNote::Serialize(const QList<DayNote>& notes)
{
    QStringList pieces;
    for (const DayNote& note : notes) {
        QString text = WithoutSeparators(note.Text);
        // NotesPopup::Lines puts a star before each text, so leading ones are not stored: "**Milk"
        // becomes "Milk".
        while (text.startsWith(u'*'))
            text.remove(0, 1);
        // Trimming only tests for a blank text, which is stored as EmptyText; other texts keep
        // their outer spaces.
        const QStringList fields{text.trimmed().isEmpty() ? EmptyText : text, WithoutSeparators(note.Tag),
                                 WithoutSeparators(note.Type)};
        pieces << fields.join(FieldSeparator);
    }
    return pieces.join(NoteSeparator);
}

float DayNote::BloodSugar(const QString& stored)
{
    float highest = 0;
    // Readings are told by their tag, not their type. "95" and "110" give 110, and a text that is
    // no number counts as 0.
    for (const DayNote& note : Parse(stored))
        if (note.Tag == BloodSugarTag)
            highest = std::max(highest, ParseFloat(note.Text).value_or(0));
    return highest;
}

QList<NoteTag> NoteTag::Table()
{
    const QList<NoteTag> configured = Parse(ParseConfig::CurrentConfig()->Get<QString>("NoteTag"));
    // A configured text without a single row, such as ";", also leads to the built-in table.
    return configured.isEmpty() ? Parse(DefaultTags) : configured;
}

QList<NoteTag> NoteTag::Parse(const QString& table)
{
    QList<NoteTag> tags;
    for (const QString& row : table.split(u';', Qt::SkipEmptyParts)) {
        const QStringList fields = row.split(u'|');
        tags.append({fields[0], fields.value(1, fields[0]), fields.value(2, DayNote().Type)});
    }
    return tags;
}
