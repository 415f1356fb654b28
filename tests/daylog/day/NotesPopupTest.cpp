/*
 * Drives the notes popup through its dialogs and compares the one string in which a day keeps its
 * notes. In it ▲ parts the notes and ■ parts a note's text, tag and type, so neither mark may
 * survive in typed text. The last test calls the parser and serializer directly.
 */
#include "common/notes/NotesPopup.h"
#include "backend/services/SaveSystem.h"
#include "daylog/day/DayLogFixture.h"

class DayNotes : public DayLogFixture {
protected:
    static void EnterText(const QString& text)
    {
        Top<StringPopup>().SetText(text);
        Answer(1);
    }
};

TEST_F(DayNotes, AreWrittenTaggedAndDeletedInTheStoredForm)
{
    StartDiet();
    NotesPopup& notes = *Stack().Push<NotesPopup>();
    EXPECT_EQ(notes.LinesList().size(), 1);
    EXPECT_EQ(Today()->Notes(), "");

    notes.WriteNewNote();
    // The leading stars are dropped and each separator becomes a blank, which gives "Up and down".
    EnterText("**Up▲and■down");
    notes.AddNote();
    // A tag leaves the note's type, and so its dialog, as it was.
    notes.SetTag(1);
    PickFromList("BLOOD SUGAR");
    notes.SetNote(1);
    EnterText("112");
    EXPECT_EQ(Today()->Notes(), "Up and down■NOTE■STRING▲112■B. SUGAR■STRING");
    EXPECT_TRUE(SaveSystem::GetBool("BloodSugarWasSet"));

    notes.SetTag(1);
    PickFromList("Delete This Note?");
    notes.SetNote(0);
    EnterText("");
    EXPECT_EQ(Today()->Notes(), "Empty Note■NOTE■STRING");
    notes.PromptDeletion(0);
    EXPECT_EQ(Today()->Notes(), "");
    EXPECT_EQ(notes.LinesList().size(), 1);
}

TEST_F(DayNotes, ANumberNoteIsWrittenInTheNumberDialogWhateverItsTag)
{
    StartDiet();
    Today()->SetNotes("Empty Note■B. SUGAR■NUMBER");
    NotesPopup& notes = *Stack().Push<NotesPopup>();
    notes.SetTag(0);
    PickFromList("TODAY'S MOOD");
    notes.SetNote(0);
    // The stored text is no number, so the dialog starts at 100 instead.
    EXPECT_EQ(Top<NumberPopupText>().StartingValue, 100);
    EnterNumber("112.34");
    EXPECT_EQ(Today()->Notes(), "112.3■MOOD■NUMBER");
}

TEST_F(DayNotes, ShortStoredNotesKeepWhatTheyHave)
{
    // Empty pieces vanish, and a missing tag or type is filled in as NOTE or STRING. BloodSugar
    // must answer 98: "high" is no number, and 500 has another tag.
    const QString stored = "▲98■B. SUGAR▲plain▲▲high■B. SUGAR■STRING▲500■MEAS.■STRING";
    EXPECT_EQ(DayNote::Serialize(DayNote::Parse(stored)),
              "98■B. SUGAR■STRING▲plain■NOTE■STRING▲high■B. SUGAR■STRING▲500■MEAS.■STRING");
    EXPECT_EQ(DayNote::BloodSugar(stored), 98);
    EXPECT_EQ(NoteTag::Parse("SLEEP;;A|B|NUMBER").at(0).Tag, "SLEEP");
}
