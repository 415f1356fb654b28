#pragma once

#include "engine/Routine.h"

/// A result that comes later; copies share it. It is settled once, with a value either way, since a failure has its
/// details too.
///
/// Handlers run inside the settling, in the order they were added (at once when it is over); a routine that awaits the
/// promise goes on a frame later and gets the value.
template <class T>
class Promise {
public:
    using Handler = std::function<void(const T&)>;

    static Promise Resolved(T value) { return Promise().Settle(State::Resolved, std::move(value)); }
    static Promise Rejected(T value = {}) { return Promise().Settle(State::Rejected, std::move(value)); }

    void Resolve(T value) const { Settle(State::Resolved, std::move(value)); }
    void Reject(T value = {}) const { Settle(State::Rejected, std::move(value)); }

    bool IsCompleted() const { return m_shared->state != State::Pending; }
    bool IsFaulted() const { return m_shared->state == State::Rejected; }
    /// The default value until the promise is settled.
    const T& Result() const { return m_shared->value; }

    // A handler is dropped with its receiver.
    Promise Then(QObject* receiver, Handler handler) const { return Add({receiver, true, false, std::move(handler)}); }
    Promise Catch(QObject* receiver, Handler handler) const { return Add({receiver, false, true, std::move(handler)}); }
    Promise Finally(QObject* receiver, Handler handler) const
    {
        return Add({receiver, true, true, std::move(handler)});
    }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(Routine::Handle handle) const
    {
        const Promise self = *this;
        if (const auto routine = SuspendRoutine(handle)) {
            self.Finally(routine->Owner(), [owner = routine->Owner(), wake = routine->Waker()](const T&) {
                FrameLoop::Instance().Soon(owner, wake);
            });
        }
    }
    T await_resume() const { return Result(); }

private:
    enum class State { Pending, Resolved, Rejected };
    struct Listener {
        QPointer<QObject> receiver;
        bool onResolved;
        bool onRejected;
        Handler handler;
    };
    struct Shared {
        State state = State::Pending;
        T value{};
        std::vector<Listener> listeners;
    };

    Promise Add(Listener listener) const
    {
        const Promise self = *this;
        if (IsCompleted())
            self.Notify(listener);
        else
            m_shared->listeners.push_back(std::move(listener));
        return self;
    }

    Promise Settle(State state, T value) const
    {
        const Promise self = *this; // A handler may drop the copy that was settled.
        if (!IsCompleted()) {
            m_shared->state = state;
            m_shared->value = std::move(value);
            for (const Listener& listener : std::exchange(m_shared->listeners, {}))
                self.Notify(listener);
        }
        return self;
    }

    void Notify(const Listener& listener) const
    {
        if (listener.receiver && (IsFaulted() ? listener.onRejected : listener.onResolved))
            listener.handler(Result());
    }

    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};
