#pragma once

#include <QPointer>
#include <functional>
#include <type_traits>

template <class Signature>
class Hook;

/// A question that the model puts to a layer above it, answered for as long as the answering object lives:
/// `user->GridMeal = {this, [this] { return m_currentMeal; }}`.
template <class Result, class... Arguments>
class Hook<Result(Arguments...)> {
public:
    Hook() = default;
    Hook(const QObject* owner, std::function<Result(Arguments...)> answer)
        : m_owner(owner)
        , m_answer(std::move(answer))
    {
    }

    explicit operator bool() const { return m_owner && m_answer; }

    /// Zero, false or empty when nobody answers; a request that nobody takes up does nothing.
    Result operator()(Arguments... arguments) const
    {
        if (!*this) {
            if constexpr (std::is_void_v<Result>)
                return;
            else
                return Result{};
        }
        return m_answer(arguments...);
    }

private:
    QPointer<const QObject> m_owner;
    std::function<Result(Arguments...)> m_answer;
};
