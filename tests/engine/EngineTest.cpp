/*
 * Runs components, routines, promises and scenes one frame at a time and compares the order of
 * what they did with a short string. The probe appends a word for each step to a list that the
 * fixture owns; a test steps frames or passes time, then takes the list as one line, which also
 * empties it. An expected string therefore covers just the time since the last look, and an empty
 * one proves that nothing ran. The last test stands apart: it runs a loop of its own in real time
 * under a Qt event loop.
 */
#include "engine/Promise.h"
#include "support/Sandbox.h"

namespace {

/// Writes down each step of its life.
class Probe : public Component {
public:
    explicit Probe(QStringList* steps)
        : m_steps(steps)
    {
    }
    // Set in Awake, so it follows the newest probe, and turns null by itself once that probe is
    // deleted.
    static inline QPointer<Probe> Instance;

    // The number is written before the wait, so the call itself already gives "0" and each later
    // frame gives one more.
    Routine Count(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            m_steps->append(QString::number(frame));
            co_await NextFrame();
        }
    }

    Routine Sleep(double seconds)
    {
        co_await Seconds(seconds);
        m_steps->append("woke");
    }

    Routine Follow(Routine other)
    {
        co_await other;
        m_steps->append("followed");
    }

    // A rejected promise resumes the await too, with its reason as the value, so "why" is written
    // just as a result would be.
    Routine Receive(Promise<QString> promise) { m_steps->append(co_await promise); }

    Routine AwaitName(QObject* sender, double timeout)
    {
        // The condition reads the sender, so a wait whose sender is destroyed has to end as false
        // without asking it again.
        const bool named = co_await Until(
            sender, &QObject::objectNameChanged, [&] { return sender->objectName() == "right"; }, timeout);
        m_steps->append(named ? "named" : "gave up");
    }

    Routine StopMyself()
    {
        co_await NextFrame();
        // Stopping takes hold at the next co_await: "ran on" is still written, "too far" is not.
        StopAllRoutines();
        m_steps->append("ran on");
        co_await NextFrame();
        m_steps->append("too far");
    }

    Routine DestroyMyself()
    {
        co_await NextFrame();
        Destroy();
        m_steps->append("ran on");
        co_await NextFrame();
        m_steps->append("too far");
    }

protected:
    void Awake() override
    {
        Instance = this;
        m_steps->append("awake");
    }
    void Start() override { m_steps->append("start"); }
    void OnApplicationPause(bool paused) override { m_steps->append(paused ? "pause" : "resume"); }
    void OnDestroy() override { m_steps->append("destroy"); }

private:
    QStringList* m_steps;
};

class Engine : public Sandbox {
protected:
    // Probes write "destroy" through a bare pointer to the fixture's list, so the scene goes while
    // that list still exists.
    void TearDown() override { SceneManager::Instance().Unload(); }

    // Steps past Awake and Start and drops their words, so a test begins with an empty list.
    Probe* StartedProbe()
    {
        auto* probe = Make<Probe>(&steps);
        StepFrames();
        steps.clear();
        return probe;
    }
    QString Taken() { return std::exchange(steps, {}).join(' '); }

    QStringList steps;
};

TEST_F(Engine, AComponentWakesAtOnceStartsAFrameLaterAndGoesAtTheEndOfAFrame)
{
    auto* probe = Make<Probe>(&steps);
    EXPECT_EQ(Taken(), "awake");
    StepFrames();
    EXPECT_EQ(Taken(), "start");

    // The second true is no change and must not give a second "pause".
    for (bool paused : {true, true, false})
        FrameLoop::Instance().SetPaused(paused);
    EXPECT_EQ(Taken(), "pause resume");

    probe->DestroyMyself();
    StepFrames(3);
    EXPECT_EQ(Taken(), "ran on destroy");
    EXPECT_FALSE(Probe::Instance);
}

TEST_F(Engine, ARoutineRunsAtOnceThenOneStepAFrameUntilStopped)
{
    Probe* probe = StartedProbe();
    const Routine counting = probe->Count(10);
    probe->Follow(counting);
    EXPECT_EQ(Taken(), "0");
    StepFrames(2);
    EXPECT_EQ(Taken(), "1 2");

    // A stopped routine counts as finished for whoever awaits it, but the follower resumes in a
    // later frame, not inside Stop.
    counting.Stop();
    EXPECT_FALSE(counting.IsRunning());
    EXPECT_EQ(Taken(), "");
    StepFrames(2);
    EXPECT_EQ(Taken(), "followed");

    // StopMyself ends these two as well, or "woke followed" would show up within the two seconds.
    probe->Follow(probe->Sleep(1));
    probe->StopMyself();
    PassTime(2);
    EXPECT_EQ(Taken(), "ran on");
}

TEST_F(Engine, RoutinesAndCallbacksEndWithTheirOwner)
{
    Probe* probe = StartedProbe();
    const Promise<QString> promise;
    const Callback<void()> callback(probe, [&] { steps.append("called"); });
    promise.Then(probe, [&](const QString& text) { steps.append(text); });
    probe->Receive(promise);
    probe->Invoke(1, [&] { steps.append("invoked"); });
    const Routine sleeping = probe->Sleep(1);

    // Destroy only marks the probe; it lives until the frame ends. After that the promise, the
    // callback, the timer and the sleep must all stay silent.
    probe->Destroy();
    EXPECT_TRUE(Probe::Instance);
    StepFrames();
    promise.Resolve("late");
    callback();
    PassTime(2);
    EXPECT_EQ(Taken(), "destroy");
    EXPECT_FALSE(sleeping.IsRunning());
}

TEST_F(Engine, APromiseSettlesOnceAndItsHandlersComeBeforeThoseWhoAwaitIt)
{
    Probe* probe = StartedProbe();
    const Promise<QString> promise;
    probe->Receive(promise);
    promise.Then(probe, [&](const QString&) { steps.append("then"); }).Catch(probe, [&](const QString&) {
        steps.append("catch");
    });
    // The catch handler runs inside Reject, while the awaiting routine resumes a frame later. The
    // Resolve that follows is ignored.
    promise.Reject("why");
    promise.Resolve("second");
    EXPECT_EQ(Taken(), "catch");
    StepFrames();
    EXPECT_EQ(Taken(), "why");
    EXPECT_TRUE(promise.IsFaulted());
}

TEST_F(Engine, WaitingForTimeOrASignalCostsNoFramesAndAlwaysEnds)
{
    Probe* probe = StartedProbe();
    auto sender = std::make_unique<QObject>();
    probe->Follow(probe->Sleep(60));
    probe->AwaitName(sender.get(), 100);
    EXPECT_FALSE(FrameLoop::Instance().WantsFrame());

    const int64_t frames = FrameLoop::Instance().FrameCount();
    sender->setObjectName("wrong");
    PassTime(59.9);
    EXPECT_EQ(Taken(), "");
    // 59.9 and 0.2 seconds make 60.1, just past the sleep of 60 and well short of the other wait's
    // 100.
    PassTime(0.2);
    EXPECT_EQ(Taken(), "woke followed");
    EXPECT_LT(FrameLoop::Instance().FrameCount() - frames, 6);
    EXPECT_EQ(DateTime::Now().Minute(), 31);

    sender->setObjectName("right");
    StepFrames();
    EXPECT_EQ(Taken(), "named");

    sender->setObjectName("wrong");
    probe->AwaitName(sender.get(), 1);
    probe->AwaitName(sender.get(), Wait::Forever);
    PassTime(2);
    EXPECT_EQ(Taken(), "gave up");
    // Nothing but the sender's end can finish the wait that has no timeout.
    sender.reset();
    StepFrames();
    EXPECT_EQ(Taken(), "gave up");
}

TEST_F(Engine, SurvivorsOutlastASceneLoadButNotAReboot)
{
    SceneManager& scenes = SceneManager::Instance();
    scenes.Register("Start", [&](QObject* scene) { scenes.KeepAcrossScenes(Component::Create<Probe>(scene, &steps)); });
    scenes.Register("Main", [](QObject*) {});
    scenes.LoadScene("Start");
    StepFrames(2);
    const QPointer<QObject> passing = new QObject(Scene());
    const QPointer<Probe> survivor = Probe::Instance;

    // The load happens in the next frame, so the old scene's objects are still there right after
    // the call.
    scenes.LoadScene("Main");
    EXPECT_TRUE(passing);
    StepFrames();
    EXPECT_FALSE(passing);
    EXPECT_EQ(Taken(), "awake start");

    // A reboot outranks a load asked for after it. It also destroys the survivor before the first
    // scene makes a new probe, hence "destroy awake".
    scenes.Reboot();
    scenes.LoadScene("Main");
    StepFrames();
    EXPECT_EQ(scenes.ActiveSceneName(), "Start");
    EXPECT_EQ(Taken(), "destroy awake");
    EXPECT_FALSE(survivor);
}

TEST(RealTimeFrames, RunWhileAskedForAndThenStop)
{
    FrameLoop loop(FrameLoop::Mode::RealTime);
    QEventLoop events;
    int runs = 0;
    FrameTask task(&loop, [&] { ++runs; });
    task.Request();
    task.Request();
    // The delay leaves 50 milliseconds in which surplus frames would be counted, then ends exec,
    // which would otherwise never return.
    loop.OnNextFrame(&loop, [&] { loop.After(0.05, &loop, [&] { events.quit(); }); });
    events.exec();
    EXPECT_EQ(runs, 1);
    EXPECT_LE(loop.FrameCount(), 3);
    EXPECT_FALSE(loop.WantsFrame());
}

} // namespace
