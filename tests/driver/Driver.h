#pragma once

#include "app/Application.h"
#include "support/ScriptedDevice.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <stdexcept>

/// Why a step of a `Driver` failed.
struct DriveError : std::runtime_error {
    explicit DriveError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

/// Uses the real app as a person would, without a display and on stepped time.
///
/// A target is a visible text, an accessible name, or "@" and an object name. Every step lets transitions and requests
/// settle, and throws a `DriveError` when it cannot be done or when QML warned.
class Driver {
public:
    /// Opens the window; the frame loop must be a stepped one.
    explicit Driver(ScriptedDevice& device, QSize size = {390, 844});
    ~Driver();

    /// Starts the app as a person would.
    void Boot();
    /// Opens one registered screen, with sample content, in place of a normal start; `prepare` runs once its scene is
    /// loaded, before the screen is pushed, to set up the diary that it shows.
    void OpenScreen(const QString& name, const std::function<void()>& prepare = {});
    static QStringList ScreenNames();

    /// Runs one line of a script and returns what it prints.
    QString Run(const QString& line);

    void Tap(const QString& target);
    /// A press and release on an item already in hand, which must be on screen and free.
    void Tap(QQuickItem* item);
    /// Scrolls as a finger would, dragging the view that holds the target, stroke by stroke, until the target is on
    /// screen and free to be pressed; a script says it as "scroll-to TARGET". When a recycling view has not made the
    /// target yet, it drags the views on screen towards their end, then towards their beginning. Fails when the
    /// target never comes into reach, and says how far it scrolled.
    void ScrollTo(const QString& target);
    /// The same for an item already in hand; false when it never comes into reach.
    bool TryScrollTo(QQuickItem* item);
    enum class DragKind { Rest, Fling, Hold };
    /// The pointer rests before it lets go, unless it is a fling; a hold first presses for half a second in place.
    void Drag(const QString& target, QPoint distance, DragKind kind = DragKind::Rest);
    void Type(const QString& text);
    void Key(const QString& name);
    /// Waits until a text on screen, inside its views, holds the text; one scrolled away does not count.
    void See(const QString& text);
    /// Waits until an item holds the text, on screen or scrolled away in a view that holds it; a script says it as
    /// "exists TEXT".
    void Exists(const QString& text);
    /// Waits until no item holds the text, on screen or scrolled away.
    void Gone(const QString& text);
    void Shot(const QString& path);
    void Wait(double seconds);
    /// Holds the code before the camera.
    void ShowBarcode(const QString& text);
    /// Makes "KIND TEXT" (EAN-13, UPC-A, EAN-8 or QR) the picture that the gallery hands over next.
    void PutBarcodePicture(const QString& kindAndText);
    void Resize(QSize size);
    void Settle();
    /// Closes the app as it quits, and throws if QML warned meanwhile; nothing may be used afterwards.
    void Close();

    /// Whether a text on screen holds the text.
    bool Sees(const QString& text) const;
    /// Whether an item holds the text, on screen or scrolled away.
    bool Has(const QString& text) const;
    /// The texts on screen.
    QStringList VisibleTexts() const;
    /// The texts of every item, on screen or scrolled away.
    QStringList ExistingTexts() const;
    /// One line for each visible text and control: object name, text, rectangle, and whether it is scrolled away.
    QString Dump() const;

    /// The target, on screen and free to be pressed; it is not scrolled to. Fails when it is off screen or covered,
    /// and says by what.
    QQuickItem* Reach(const QString& target);
    QQuickWindow& Window() const { return m_application->Window(); }

private:
    class Animations;

    void Await(const std::function<bool()>& condition, double seconds, const QString& failure);
    void Polish() const;
    /// Drags the view's content by so much, as far as one stroke of a finger inside its shown part goes; false when
    /// nowhere in it is free to press.
    bool DragContent(QQuickItem* view, QPointF shift);
    void DragFinger(QPoint from, QPoint distance, DragKind kind);
    /// Drags views until `reachable` finds an item; `named` finds the item, in reach or not, when it exists. Returns
    /// how far it scrolled when it gave up.
    std::optional<QString> ScrollUntilReachable(const std::function<QQuickItem*()>& reachable,
                                                const std::function<QQuickItem*()>& named);
    void CheckWarnings() const;

    ScriptedDevice& m_device;
    /// Made at the first picture, so that a driver that is killed leaves no folder behind.
    std::optional<QTemporaryDir> m_pictures;
    QtMessageHandler m_previousHandler;
    std::unique_ptr<Animations> m_animations;
    std::unique_ptr<Application> m_application;
};
