#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

/// A call that the frame loop will make later. Dropping the handle does not cancel it.
class DelayedCall {
public:
    DelayedCall() = default;
    void Cancel();
    bool IsPending() const;

private:
    friend class FrameLoop;
    struct Entry {
        QPointer<QObject> receiver;
        std::function<void()> call;
        bool IsLive() const { return receiver && call; }
    };
    std::weak_ptr<Entry> m_entry;
};

/// Runs frames, at 60 Hz and only while something waits for one; otherwise it sleeps until the next delayed call.
///
/// A frame makes the delayed calls that are due, then the calls that asked for it, then the end-of-frame calls. Every
/// call is bound to a receiver and dropped with it.
class FrameLoop : public QObject {
    Q_OBJECT
public:
    /// `Stepped` runs no frame by itself: a test calls `Step`, which moves a stopped `Clock` along too.
    enum class Mode { RealTime, Stepped };
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit FrameLoop(Mode mode);
    ~FrameLoop() override;
    static FrameLoop& Instance();

    /// For animation and polling: the frame keeps the 60 Hz pace.
    DelayedCall OnNextFrame(QObject* receiver, std::function<void()> call);
    /// For ordering work: the frame runs as soon as the event loop is free. Never use it in a loop that polls.
    DelayedCall Soon(QObject* receiver, std::function<void()> call);
    DelayedCall After(double seconds, QObject* receiver, std::function<void()> call);
    /// At the end of the running frame; between frames, at the end of one that runs at once.
    DelayedCall AtEndOfFrame(QObject* receiver, std::function<void()> call);

    /// Seconds since the loop began.
    double Time() const;
    /// The length of this frame for animations: one nominal frame after a sleep, and never more than a tenth of a
    /// second.
    float DeltaTime() const { return m_deltaTime; }
    int64_t FrameCount() const { return m_frameCount; }
    /// Real seconds since the running frame began; zero between frames, and without a loop. Long work that gives way
    /// to the next frame counts what ran before it in the same frame, so that all of it together keeps to its time.
    static double SecondsIntoFrame();

    /// Whether anything waits for the next frame. A still app does not.
    bool WantsFrame() const;
    /// The time left until the earliest delayed call.
    std::optional<double> SecondsToNextCall();
    /// Lets `seconds` pass, then runs one frame.
    void Step(double seconds = FrameSeconds);

    /// The app went to the background or came back.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_paused; }

signals:
    void pausedChanged(bool paused);
    /// A frame has ended that nothing waits to follow: the app is still until the next delayed call, or the next event
    /// that asks for a frame.
    void wentStill();

private:
    using EntryPtr = std::shared_ptr<DelayedCall::Entry>;

    DelayedCall Enqueue(EntryPtr& slot, QObject* receiver, std::function<void()> call);
    void RunFrame();
    void Reschedule();

    const Mode m_mode;
    QElapsedTimer m_elapsed;
    QElapsedTimer m_frameStart;
    QTimer m_timer;
    double m_steppedTime = 0;
    double m_lastFrameTime = -1;
    float m_deltaTime = FrameSeconds;
    int64_t m_frameCount = 0;
    bool m_inFrame = false;
    bool m_hurried = false;
    bool m_slept = true;
    bool m_paused = false;
    std::vector<EntryPtr> m_nextFrame;
    std::vector<EntryPtr> m_endOfFrame;
    std::multimap<double, EntryPtr> m_delayed;
};

/// Does a piece of work once on the next frame, however often it is asked for before then.
class FrameTask {
public:
    FrameTask(QObject* receiver, std::function<void()> work);
    void Request();
    void Cancel() { m_call.Cancel(); }
    bool IsPending() const { return m_call.IsPending(); }

private:
    QObject* m_receiver;
    std::function<void()> m_work;
    DelayedCall m_call;
};

/// Held while an answer from outside the process is due, so that a stepped loop knows to wait instead of racing ahead.
class OutsideWork {
public:
    OutsideWork() { ++s_count; }
    ~OutsideWork() { --s_count; }
    Q_DISABLE_COPY_MOVE(OutsideWork)
    static bool IsPending() { return s_count > 0; }

private:
    static inline int s_count = 0;
};
