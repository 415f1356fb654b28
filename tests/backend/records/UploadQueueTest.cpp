#include "backend/records/UploadQueue.h"
#include "backend/records/Notes.h"

namespace {

/// A note whose owed change can be settled by hand.
class OwedNote : public Note {
public:
    using SyncObject::SetUnsent;
};

/// Notes with changes that the backend lacks, and a queue that writes down what it sends and retries.
class UploadQueueTest : public Sandbox {
protected:
    static std::shared_ptr<OwedNote> Changed(const QString& text)
    {
        auto note = std::make_shared<OwedNote>();
        note->SetUniqueID(text);
        note->Write(text);
        note->SetRegistered(true);
        return note;
    }

    QObject m_owner;
    QSet<const SyncObject*> m_unlinked;
    QStringList m_sent;
    QStringList m_retried;
    UploadQueue m_queue{&m_owner, [this](const SyncObject& record) { return !m_unlinked.contains(&record); },
                        [this](const RecordPtr& record) {
                            EXPECT_FALSE(record->Dirty()) << "a change made during the upload marks the record again";
                            m_sent << static_cast<Note&>(*record).Notes();
                        },
                        [this](const RecordPtr& record) { m_retried << static_cast<Note&>(*record).Notes(); }};
};

TEST_F(UploadQueueTest, RecordsGoUpOnTheNextFrameInTheOrderTheyChangedAndOnceEach)
{
    const auto first = Changed("first");
    const auto second = Changed("second");
    const auto third = Changed("third");
    const auto syncing = Changed("syncing");
    const auto unlinked = Changed("unlinked");
    const auto clean = Changed("clean");
    m_unlinked.insert(unlinked.get());
    for (const auto& note : {second, first, syncing, unlinked, clean, second, third, first})
        m_queue.Queue(note);
    // Taken up meanwhile, or with nothing left to send.
    syncing->SetSyncing(true);
    clean->SetDirty(false);
    EXPECT_TRUE(m_queue.IsPending());
    EXPECT_TRUE(m_sent.isEmpty()) << "not before the frame";

    StepFrames();
    EXPECT_EQ(m_sent, QStringList({"second", "first", "third"}));
    EXPECT_FALSE(m_queue.IsPending());
    EXPECT_TRUE(syncing->Dirty()) << "it goes up when its sync ends";
    StepFrames();
    EXPECT_EQ(m_sent.size(), 3);

    // One that changes as its sync ends goes up once more.
    syncing->SetSyncing(false);
    m_queue.SyncEnded(syncing);
    StepFrames();
    EXPECT_EQ(m_sent.last(), "syncing");
}

TEST_F(UploadQueueTest, AChangeThatDidNotArriveIsRetriedOnceWhenAsked)
{
    const auto owed = Changed("owed");
    const auto arrived = Changed("arrived");
    const auto unlinked = Changed("unlinked");
    const auto busy = Changed("busy");
    const auto changedAgain = Changed("changed again");
    for (const auto& note : {owed, arrived, unlinked, busy, changedAgain}) {
        note->SetDirty(false);
        m_queue.SyncEnded(note);
    }
    EXPECT_TRUE(m_sent.isEmpty()) << "nothing was changed meanwhile";
    // A later sync that sent everything takes a record off the list, and so does the end of its link.
    arrived->SetUnsent(false);
    m_queue.SyncEnded(arrived);
    m_queue.Forget(*unlinked);
    EXPECT_EQ(m_queue.Retries().size(), 3u);

    busy->SetSyncing(true);
    changedAgain->SyncObject::SetDirty(true);
    m_queue.RetryUnsent();
    EXPECT_EQ(m_retried, QStringList({"owed"})) << "not one that is syncing, nor one whose upload sends the change";
    EXPECT_FALSE(m_queue.HasRetries());
    m_queue.RetryUnsent();
    EXPECT_EQ(m_retried.size(), 1);
}

} // namespace
