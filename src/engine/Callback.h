#pragma once

#include <QPointer>
#include <functional>

template <class Signature>
class Callback;

/// A function that may be called late, bound to a receiver and dropped with it: `{this, [this](bool failed) { ... }}`.
///
/// Calling an empty callback does nothing, so callers need not test it.
template <class... Arguments>
class Callback<void(Arguments...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(const QObject* receiver, std::function<void(Arguments...)> function)
        : m_receiver(receiver)
        , m_function(std::move(function))
    {
    }
    template <class Receiver, class Class>
    Callback(Receiver* receiver, void (Class::*method)(Arguments...))
        : Callback(receiver, [receiver, method](Arguments... arguments) { (receiver->*method)(arguments...); })
    {
    }

    explicit operator bool() const { return m_receiver && m_function; }

    void operator()(Arguments... arguments) const
    {
        // The call runs on a copy, as it may replace or destroy this callback.
        if (*this)
            decltype(m_function){m_function}(std::forward<Arguments>(arguments)...);
    }

private:
    QPointer<const QObject> m_receiver;
    std::function<void(Arguments...)> m_function;
};
