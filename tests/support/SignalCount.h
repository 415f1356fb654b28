#pragma once

#include <QObject>

/// Counts the emissions of a signal for as long as it lives.
struct SignalCount : QObject {
    template <class Sender, class Member>
    SignalCount(const Sender* sender, Member signal)
    {
        connect(sender, signal, this, [this] { ++count; });
    }
    int count = 0;
};
