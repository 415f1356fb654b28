/*
 * Checks that a record whose save failed is written again later, either after a timed wait or at
 * once on request. The fixture puts a plain file at the path of the notes' folder, so saves fail
 * until a test clears it away. Each test lets a save fail first, then hands the record to the
 * retries, and only afterwards unblocks the folder and passes time or asks for the last try.
 */
#include "backend/records/WriteRetries.h"
#include "backend/records/Notes.h"
#include "base/AppInfo.h"
#include "base/Files.h"

#include <QDir>

namespace {

/// A note of a class whose folder the disk will not take until the test lets it.
class WriteRetriesTest : public Sandbox {
protected:
    WriteRetriesTest()
    {
        // A file where the folder should be.
        EXPECT_TRUE(Files::WriteAtomically(Folder(), "in the way"));
    }
    static QString Folder() { return AppInfo::DataPath(Note::ClassName()); }
    static void Unblock()
    {
        // The file has to go first, since a folder cannot be made at a path that a file occupies.
        QFile::remove(Folder());
        QDir().mkpath(Folder());
    }

    QObject m_owner;
    WriteRetries m_retries{&m_owner};
};

TEST_F(WriteRetriesTest, AFailedWriteIsRepeatedUntilTheDiskTakesIt)
{
    const auto note = std::make_shared<Note>();
    note->SetUniqueID("kept");
    note->SetNotes("lunch");
    ASSERT_FALSE(note->Save());
    m_retries.Add(note);

    PassTime(WriteRetries::SecondsBetweenTries / 2);
    EXPECT_TRUE(note->SaveFailed());
    // One and a half waits have now passed since the record was added, so a try has run against
    // the blocked folder and failed.
    PassTime(WriteRetries::SecondsBetweenTries);
    EXPECT_TRUE(note->SaveFailed());
    EXPECT_TRUE(m_retries.IsPending()) << "a failed try waits for the next";

    Unblock();
    PassTime(WriteRetries::SecondsBetweenTries);
    EXPECT_FALSE(note->SaveFailed());
    EXPECT_FALSE(m_retries.IsPending());
    EXPECT_TRUE(Files::Read(note->SavePath()).value_or("").contains("lunch"));
}

TEST_F(WriteRetriesTest, TheLastTryNeedsNoWaitAndARecordWrittenMeanwhileIsLeftAlone)
{
    const auto later = std::make_shared<Note>();
    later->SetUniqueID("later");
    later->SetNotes("at the end");
    const auto meanwhile = std::make_shared<Note>();
    meanwhile->SetUniqueID("meanwhile");
    meanwhile->SetNotes("first text");
    ASSERT_FALSE(later->Save());
    ASSERT_FALSE(meanwhile->Save());
    m_retries.Add(later);
    m_retries.Add(meanwhile);

    Unblock();
    meanwhile->SetNotes("second text");
    ASSERT_TRUE(meanwhile->Save());
    // This text differs from the record's own, so a needless second write would replace it and
    // show up in the comparison below.
    ASSERT_TRUE(Files::WriteAtomically(meanwhile->SavePath(), "written by someone else"));
    m_retries.WriteAgain();
    EXPECT_TRUE(Files::Read(later->SavePath()).value_or("").contains("at the end"));
    EXPECT_EQ(Files::Read(meanwhile->SavePath()).value_or(""), "written by someone else");
    EXPECT_FALSE(m_retries.IsPending());
}

} // namespace
