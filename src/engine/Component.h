#pragma once

#include "engine/Callback.h"
#include "engine/Waits.h"

/// An object with a life cycle: wake-up inside its creation, start one frame later, destruction at the end of a frame.
///
/// A component belongs to its parent (a scene, a screen, another component) and goes with it. A singleton declares
/// `static inline QPointer<T> Instance`, so that it reads as absent once destroyed, and begins its `Awake` with
/// `if (!ClaimInstance(Instance, this)) return;`.
class Component : public QObject {
    Q_OBJECT
public:
    /// Makes a `T` under the parent and wakes it.
    template <class T, class... Arguments>
    static T* Create(QObject* parent, Arguments&&... arguments)
    {
        T* component = new T(std::forward<Arguments>(arguments)...);
        component->Wake(parent);
        return component;
    }

    /// Brings a newly constructed component to life, for a creator that has to set it up between the two.
    void Wake(QObject* parent);

    /// The component stays whole, and its routines run, until the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const { return m_doomed; }
    /// Done with its work, and no longer anybody's `Instance`.
    virtual bool IsRetired() const { return m_doomed; }
    bool HasStarted() const { return m_started; }

    void StopAllRoutines() { Routine::StopAll(this); }
    /// Makes the call after a while, unless the component is gone by then.
    DelayedCall Invoke(double seconds, std::function<void()> call);

    /// The one rule for every singleton: the first to wake is `Instance` until it retires (it is being destroyed or,
    /// for a screen, has left its stack). One that wakes before then is a programming error: it is logged and destroys
    /// itself, and the call returns false.
    template <class T>
    static bool ClaimInstance(QPointer<T>& instance, T* self)
    {
        if (instance && instance != self && !instance->IsRetired()) {
            ReportSecondInstance(self);
            self->Destroy();
            return false;
        }
        instance = self;
        return true;
    }

    /// Destroys the object and all below it at once, each component after its `OnDestroy`. None of them may be running.
    static void DestroyNow(QObject* object);

protected:
    virtual void Awake() {}
    virtual void Start() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// Runs while the component, its parent and its children are still whole.
    virtual void OnDestroy() {}

private:
    static void ReportSecondInstance(const QObject* self);

    bool m_started = false;
    bool m_doomed = false;
    bool m_notified = false;
};
