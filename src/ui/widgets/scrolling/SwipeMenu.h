#pragma once

#include "ui/widgets/scrolling/Scroller.h"

/// A carousel of cards that glides to the nearest card once the pointer lets go.
class SwipeMenu : public Scroller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int count READ ElementCount WRITE SetElementCount NOTIFY changed)
    Q_PROPERTY(int currentIndex MEMBER m_currentIndex NOTIFY changed)
public:
    explicit SwipeMenu(QObject* parent = nullptr);

    int ElementCount() const { return m_count; }
    /// The view keeps this equal to the number of its cards.
    void SetElementCount(int count);
    /// The card nearest to the position; -1 without cards.
    int CurrentIndex() const;
    /// Comes to rest on a card again after the cards have changed.
    void Reinitialize();

    // For buttons: the pointer cannot take hold until the glide has landed.
    Q_INVOKABLE void MoveToNext() { MoveByButton(1); }
    Q_INVOKABLE void MoveToPrev() { MoveByButton(-1); }
    /// A key, the mouse wheel or a tap on a neighbour; quick repeats add up.
    Q_INVOKABLE void TurnBy(int cards);

    bool IsScrollEnabled() const override { return !m_overrideSnap && m_count > 0; }
    void OnBeginDrag() override;
    void OnEndDrag() override;

signals:
    void changed();

private:
    int LastItem() const override { return m_count - 1; }
    bool Settle(double seconds) override;
    void MoveByButton(int cards);
    void GlideTo(int card);
    void TrackCurrentIndex();

    int m_count = 0;
    int m_currentIndex = -1;
    std::optional<int> m_targetIndex;
    bool m_overrideSnap = false;
};
