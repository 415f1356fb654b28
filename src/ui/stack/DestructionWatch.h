#pragma once

#include "engine/Component.h"

/// Tells that a component is about to go, while it is still whole; `QObject::destroyed` comes too late for a view.
class DestructionWatch : public Component {
public:
    explicit DestructionWatch(Callback<void()> callback)
        : m_callback(std::move(callback))
    {
    }
    /// Covers an owner that was plainly deleted.
    ~DestructionWatch() override { Tell(); }

    static void Attach(Component* owner, Callback<void()> callback)
    {
        (new DestructionWatch(std::move(callback)))->setParent(owner);
    }

protected:
    void OnDestroy() override { Tell(); }

private:
    void Tell() { std::exchange(m_callback, nullptr)(); }

    Callback<void()> m_callback;
};
