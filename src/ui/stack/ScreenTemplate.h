#pragma once

#include <QUrl>
#include <functional>

class UIState;

/// How a screen comes and goes, and what it covers.
struct ScreenOptions {
    enum class Transition { SlideHorizontal, SlideVertical, Fade, None };

    Transition transition = Transition::SlideHorizontal;
    /// A drag from the left edge goes back.
    bool swipeBack = true;
    bool hideWhenSupressed = false;
    /// The screen takes the whole window, instead of ending above the manager's bottom bar.
    bool coversChrome = false;
    /// Nothing shows through the screen, so those under it need not be drawn.
    bool opaque = true;

    /// Slides in from the right, above the bottom bar.
    static ScreenOptions Page() { return {}; }
    /// Slides in from the right, over the bottom bar too.
    static ScreenOptions FullPage() { return {.coversChrome = true}; }
    /// Appears at once above the bottom bar: a home screen, or one that the bar opens.
    static ScreenOptions Tab() { return {.transition = Transition::Fade, .swipeBack = false}; }
    /// Rises from the bottom over the whole window.
    static ScreenOptions Sheet()
    {
        return {.transition = Transition::SlideVertical, .swipeBack = false, .coversChrome = true};
    }
    /// A card on a scrim, over whatever was showing.
    static ScreenOptions Dialog()
    {
        return {.transition = Transition::Fade, .swipeBack = false, .coversChrome = true, .opaque = false};
    }
};

/// What a manager needs to make one kind of screen.
struct ScreenTemplate {
    QString name;
    /// Constructs the screen without waking it.
    std::function<UIState*()> factory;
    /// A QML file whose root has `required property <the screen's class> screen`.
    QUrl view;
    ScreenOptions options;
    /// Fills a screen that was just pushed with sample content, for a developer who opens it by name.
    std::function<void(UIState*)> preview;
};
