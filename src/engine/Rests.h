#pragma once

#include <QObject>
#include <functional>

/// Calls `work` whenever the app has come to rest, from the start's end, while `owner` lasts: a fifth of a second
/// after the frames stopped, once the edition's first screen is drawn, unless a frame is due again by then. For work
/// done ahead, which `work` should skip when it has nothing new to do, so that a still app does nothing.
void WhenRestingAfterStart(QObject& owner, std::function<void()> work);
