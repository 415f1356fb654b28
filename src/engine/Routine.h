#pragma once

#include "engine/FrameLoop.h"

#include <coroutine>
#include <type_traits>

/// What a routine's handles and waits share.
class RoutineState : public std::enable_shared_from_this<RoutineState> {
public:
    void Begin(QObject* owner, std::coroutine_handle<> handle);
    void Resume();
    void Stop();
    bool IsRunning() const { return m_handle && !m_stopped; }
    QObject* Owner() const { return m_owner; }

    /// Called as the routine begins to wait. A routine that was stopped while it ran ends here, and false is returned.
    bool Suspend();
    /// Called as the routine's body ends.
    void Finish();
    void AddWaiter(const std::shared_ptr<RoutineState>& waiter) { m_waiters.push_back(waiter); }

    /// A call that resumes the routine, or does nothing when it has ended.
    std::function<void()> Waker();

private:
    void Release(bool finished);

    QObject* m_owner = nullptr;
    std::coroutine_handle<> m_handle;
    QMetaObject::Connection m_ownerGone;
    bool m_executing = false;
    bool m_stopped = false;
    std::vector<std::weak_ptr<RoutineState>> m_waiters;
};

/// A coroutine with an owner: it runs at once up to its first wait, and ends with its owner or when stopped.
///
///     Routine Banner::ShowFor(float seconds)
///     {
///         SetShown(true);
///         co_await Seconds(seconds);
///         SetShown(false);
///     }
///
/// The owner is the object of a member function when that is a QObject, else the first QObject pointer among the
/// parameters. Take parameters by value, and never write a routine as a lambda: it would outlive its captures. The
/// returned handle may be dropped, kept to stop the routine, or awaited. The waits are in Waits.h and Promise.h.
///
/// GCC 12 miscopies temporaries inside a `co_await` expression: a lambda there captures only `this` and references, and
/// braced lists are given a name first.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    bool IsRunning() const { return m_state && m_state->IsRunning(); }
    /// A routine that stops itself runs on to its next wait. The routines it started are not stopped with it.
    void Stop() const;
    static void StopAll(const QObject* owner);

    // Awaiting goes on as soon as the routine has finished, or a frame after it was stopped.
    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Handle waiter) const;
    void await_resume() const {}

private:
    std::shared_ptr<RoutineState> m_state;
};

struct Routine::promise_type {
    template <class... Arguments>
    promise_type(Arguments&&... arguments)
    {
        static_assert((... || (IsObject<Arguments> || IsObjectPointer<Arguments>)), "A routine needs a QObject owner");
        QObject* owner = nullptr;
        ((owner = owner ? owner : AsOwner(arguments)), ...);
        state->Begin(owner, Handle::from_promise(*this));
    }

    struct Finish {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle handle) const noexcept { std::shared_ptr(handle.promise().state)->Finish(); }
        void await_resume() const noexcept {}
    };

    Routine get_return_object() const
    {
        Routine routine;
        routine.m_state = state;
        return routine;
    }
    std::suspend_never initial_suspend() const { return {}; }
    Finish final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const;

    std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();

private:
    template <class T>
    static constexpr bool IsObject = std::is_convertible_v<std::add_pointer_t<std::remove_cvref_t<T>>, const QObject*>;
    template <class T>
    static constexpr bool IsObjectPointer = std::is_convertible_v<T, const QObject*>;

    template <class T>
    static QObject* AsOwner(T& argument)
    {
        if constexpr (IsObject<T>)
            return const_cast<QObject*>(static_cast<const QObject*>(&argument));
        else if constexpr (IsObjectPointer<T&>)
            return const_cast<QObject*>(static_cast<const QObject*>(argument));
        else
            return nullptr;
    }
};

/// For writing a wait: suspends the routine and returns its state, or null when it has just ended (the wait object is
/// then gone too, and must not be touched).
std::shared_ptr<RoutineState> SuspendRoutine(Routine::Handle handle);
