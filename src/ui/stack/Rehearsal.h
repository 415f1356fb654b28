#pragma once

#include <QList>
#include <functional>

class QObject;
class QQuickWindow;
class UIState;

/// Builds the views of the screens that an edition's user is likeliest to open first, once, out of sight, when the app
/// first rests after its start. A view's first build also links its code to the engine and loads the fonts that it
/// uses, which the screen's first opening then does not wait for.
namespace Rehearsal {

/// Makes a screen under `owner`, filled as an opening would fill it, or null when there is nothing to show. The screen
/// is on no stack: it may not push anything, show a hint or claim an instance.
using Screen = std::function<UIState*(QObject* owner)>;

/// The window gives the engine and the size at which the views are built. Not for stepped frames, where it would only
/// cost the tests time.
void AfterStart(QQuickWindow& window, QList<Screen> screens);
/// From the next frame on, makes the screens one after the other, each with its view as a child built over the frames
/// that it takes and its lists' rows on the frame after, and lets all go over the frames after the last.
void Rehearse(QQuickWindow& window, QList<Screen> screens);

} // namespace Rehearsal
