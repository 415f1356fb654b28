#pragma once

class QQuickWindow;

/// Builds the views of the diet day's screens once, out of sight, when the diet app first rests after its start: the
/// day log, "My Foods", the portion panel, the meal creator on the whole day and the progress report. A view's first
/// build also links its code to the engine and loads the fonts that it uses, which the screen's first opening then
/// does not wait for.
namespace DayRehearsal {

/// The window gives the engine and the size at which the views are built. Not for stepped frames, where it would only
/// cost the tests time.
void AfterStart(QQuickWindow& window);
/// Builds the views from the next frame on, a screen a frame, each screen with its view as a child, and lets both go
/// over the frames after.
void Rehearse(QQuickWindow& window);

} // namespace DayRehearsal
