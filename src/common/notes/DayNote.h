#pragma once

#include <QList>
#include <QString>

/// One of the notes that a day log or an exercise session keeps together in its `Notes` text.
struct DayNote {
    static inline const QString EmptyText = QStringLiteral("Empty Note");
    static inline const QString BloodSugarTag = QStringLiteral("B. SUGAR");
    static inline const QString NumberType = QStringLiteral("NUMBER");

    QString Text = EmptyText;
    QString Tag = QStringLiteral("NOTE");
    QString Type = QStringLiteral("STRING");

    bool IsEmpty() const { return Text == EmptyText; }

    static QList<DayNote> Parse(const QString& stored);
    /// The form has no escapes, so a separator within a field becomes a blank.
    static QString Serialize(const QList<DayNote>& notes);
    /// The highest reading among the stored notes; 0 without one.
    static float BloodSugar(const QString& stored);
};

/// A tag that a note can be given.
struct NoteTag {
    QString Label;
    QString Tag;
    QString Type;

    /// The backend's table, or the built-in one.
    static QList<NoteTag> Table();
    /// A row with a label alone is its own tag.
    static QList<NoteTag> Parse(const QString& table);
};
