#include "backend/records/Deletions.h"
#include "backend/records/ObjectCache.h"
#include "backend/rest/ParseObject.h"
#include "base/AppInfo.h"
#include "base/Files.h"
#include "support/Sandbox.h"

namespace {

/// Deletes that the test answers by hand. Each `Run` is the next start of the app.
class DeletionsTest : public Sandbox {
protected:
    Deletions& Run()
    {
        m_sent.clear();
        m_deletions = std::make_unique<Deletions>(
            TheDevice(), m_cache,
            [this](const std::shared_ptr<ParseObject>& object) {
                m_sent.emplace_back(object->ObjectId(), ResponsePromise());
                return m_sent.back().second;
            },
            [this](const QString& objectId) { m_takenOver << objectId; });
        m_deletions->LoadOwed();
        return *m_deletions;
    }

    static std::shared_ptr<ParseObject> Day(const QString& id) { return ParseObject::CreateWithoutData("DayLog", id); }

    static ResponseHelper Answer(ParseErrorCode code)
    {
        ResponseHelper reply;
        reply.StatusCode = int64_t(code);
        return reply;
    }

    ObjectCache m_cache;
    std::vector<std::pair<QString, ResponsePromise>> m_sent;
    QStringList m_takenOver;
    std::unique_ptr<Deletions> m_deletions;
};

TEST_F(DeletionsTest, ADeleteWaitsForTheNetworkGoesOutOnceAndIsOwedUntilTheBackendHasIt)
{
    TheDevice().SetReachable(false);
    m_cache.Add(Day("lunch"));
    Run().DeleteWhenReachable(Day("lunch"));
    m_deletions->DeleteWhenReachable(Day("lunch"));
    EXPECT_TRUE(m_deletions->WasDeleted("lunch")) << "a query that still names it is not believed";
    EXPECT_EQ(m_cache.Get("lunch"), nullptr);
    StepFrames(2);
    EXPECT_TRUE(m_sent.empty()) << "offline";

    EXPECT_TRUE(Run().WasDeleted("lunch")) << "owed to the next start";
    TheDevice().SetReachable(true);
    m_deletions->SendOwed();
    m_deletions->SendOwed();
    StepFrames(2);
    ASSERT_EQ(m_sent.size(), 1u) << "one delete however often it is asked for";
    EXPECT_EQ(m_sent[0].first, "lunch");

    // A failure stays owed; a backend that holds no such object has it deleted.
    m_sent[0].second.Reject(Answer(ParseErrorCode::ConnectionFailed));
    StepFrames(2);
    EXPECT_TRUE(Run().WasDeleted("lunch"));
    m_deletions->SendOwed();
    StepFrames(2);
    ASSERT_EQ(m_sent.size(), 1u);
    m_sent[0].second.Reject(Answer(ParseErrorCode::ObjectNotFound));
    StepFrames(2);
    EXPECT_FALSE(Run().WasDeleted("lunch"));
    m_deletions->SendOwed();
    StepFrames(2);
    EXPECT_TRUE(m_sent.empty());
    EXPECT_TRUE(m_takenOver.isEmpty());
}

TEST_F(DeletionsTest, AnOwedDeleteIsOnTheDiskByTheEndOfItsFrame)
{
    TheDevice().SetReachable(false);
    m_cache.Add(Day("lunch"));
    Run().DeleteWhenReachable(Day("lunch"));
    StepFrames();
    // Read as a kill right after the frame would leave it, with nothing left for the writer's thread to finish.
    EXPECT_TRUE(Files::Read(AppInfo::DataPath("preferences.jsonl")).value_or(QByteArray()).contains("DayLog/lunch"));
}

TEST_F(DeletionsTest, AnObjectTakenUpAgainOrStillBeingCreatedIsSettledWhenItsAnswerComes)
{
    TheDevice().SetReachable(true);
    Run().DeleteWhenReachable(Day("breakfast"));
    StepFrames(2);
    ASSERT_EQ(m_sent.size(), 1u);
    // A record made again under its id takes the object back before the delete's answer comes.
    m_deletions->Revive("DayLog", "breakfast");
    EXPECT_FALSE(m_deletions->WasDeleted("breakfast"));
    m_sent[0].second.Resolve({});
    StepFrames(2);
    EXPECT_EQ(m_takenOver, QStringList{"breakfast"});

    // The create of a record that is gone meanwhile: deleted only when it made the object.
    const auto failed = std::make_shared<ParseObject>("DayLog");
    const auto made = Day("dinner");
    m_deletions->DeleteOnceCreated(failed);
    m_deletions->DeleteOnceCreated(made);
    m_deletions->Created(failed, false);
    m_deletions->Created(made, true);
    m_deletions->Created(made, true);
    StepFrames(2);
    ASSERT_EQ(m_sent.size(), 2u);
    EXPECT_EQ(m_sent[1].first, "dinner");
}

} // namespace
