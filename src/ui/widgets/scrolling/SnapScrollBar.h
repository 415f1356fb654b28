#pragma once

#include "engine/Callback.h"
#include "engine/Routine.h"
#include "ui/widgets/scrolling/Scroller.h"

/// A picker wheel that eases the nearest item into the band and reports where it came to rest.
///
/// A number wheel turns through 0 to `MaxNumber`. Its texts and indices are those of a short window of numbers around
/// the selection, so read its choice with `FloatValue`; the operations that scroll take the number itself.
class SnapScrollBar : public Scroller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int count READ ItemCount NOTIFY itemsChanged)
    Q_PROPERTY(QString selectedText READ CurrentSelectedText NOTIFY selectedTextChanged)
    Q_PROPERTY(bool frozen MEMBER m_frozen NOTIFY itemsChanged)
public:
    enum class Mode { List, Numbers };
    static constexpr int NumberOfElements = 8;
    static constexpr int MaxNumber = 999;

    explicit SnapScrollBar(Mode mode, QObject* parent = nullptr);

    /// Gives a number wheel its numbers; a list wheel keeps the items it was given.
    void Init();
    /// Appends the text, or puts it at the top with `firstSibling`.
    void AddElement(const QString& text, bool firstSibling = false);
    void Clear();

    /// Negative without items, and while the wheel is pulled down past its first item.
    int CurrentIndexSelected() const;
    QString CurrentSelectedText() const;
    float FloatValue() const;
    double ScrollSpeed() const { return std::abs(Velocity()); }
    QStringList AllElementText() const;
    /// The first item with this text, ignoring case; -1 when there is none.
    int GetTextIndex(const QString& text) const;
    bool ContainsText(const QString& text) const { return GetTextIndex(text) >= 0; }
    QString GetTextOnIndex(int index) const;

    /// Whether the selection has been reported, or was placed without a report.
    bool HasNoPrevIndex() const { return m_prevItem == SelectedItem(); }
    /// Takes the present selection as reported.
    void ResetPrevIndex() { m_prevItem = SelectedItem(); }

    /// A list wheel glides and a number wheel jumps; the report follows. Refused, callback and all, while the wheel is
    /// frozen or gliding.
    void ScrollToElement(int index, Callback<void()> onScrollFinish = {});
    void ScrollToElement(const QString& text, Callback<void()> onScrollFinish = {});
    /// Jumps without a report, and ends a glide without its callback.
    void ScrollToElementInstant(int index);
    void ScrollToElementInstant(const QString& text);

    /// Freezes the wheel against the person and against glides, or frees it.
    void EnableScroll(bool enable);
    bool IsScrollEnabled() const override { return !m_frozen && !m_animation.IsRunning(); }
    /// While set, as it is on a new wheel, the wheel neither snaps nor reports. A glide clears it as it ends.
    bool DisableSnapping() const { return m_disableSnapping; }
    void SetDisableSnapping(bool disable);
    bool DisableDynamicScrolling() const { return m_disableDynamicScrolling; }
    void SetDisableDynamicScrolling(bool disable);

    // For the view, which counts items from the first of the whole wheel.
    int ItemCount() const { return m_showsNumbers ? MaxNumber + 1 : int(m_texts.size()); }
    Q_INVOKABLE QString ItemText(int item) const;
    /// The person tapped an item.
    Q_INVOKABLE void TurnTo(int item);
    /// A key or the mouse wheel; quick repeats add up.
    Q_INVOKABLE void TurnBy(int items);
    /// The tilt in degrees of an item that is `distance` from the middle of a view of this height.
    Q_INVOKABLE static double RotateElementsByItemSelected(double distance, double viewportHeight);
    void OnBeginDrag() override;

signals:
    /// The wheel came to rest on another item.
    void selectionChanged(int previousIndex, int index);
    void itemsChanged();
    void selectedTextChanged();

private:
    int LastItem() const override { return ItemCount() - 1; }
    bool Settle(double seconds) override;

    int SelectedItem() const { return m_windowStart + CurrentIndexSelected(); }
    std::optional<int> ItemWithText(const QString& text) const;
    void LoopThroughNumber(int number);
    void Recentre();
    void SmoothSnap(double seconds);
    void StopAnimation();
    Routine Animate(int item, Callback<void()> onScrollFinish);

    const Mode m_mode;
    QStringList m_texts;
    bool m_showsNumbers = false;
    int m_windowStart = 0;
    /// Counted over the whole wheel, so that a move of the window cannot hide a change or feign one.
    int m_prevItem = 0;
    bool m_frozen = false;
    bool m_disableSnapping = true;
    bool m_disableDynamicScrolling = false;
    bool m_isSnapped = false;
    double m_snapSpeed = 0;
    Routine m_animation;
    /// Where the running glide goes, when the person asked for it.
    std::optional<int> m_turnTarget;
};
