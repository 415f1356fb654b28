#pragma once

#include "ui/stack/UIManager.h"

#include <QQuickItem>

class ViewHost;

/// Draws a manager's live screens and its bottom bar, and keeps input in the top screen.
class ScreenStackItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIManager* manager READ Manager WRITE SetManager NOTIFY managerChanged)
public:
    ScreenStackItem();
    ~ScreenStackItem() override;

    UIManager* Manager() const { return m_manager; }
    void SetManager(UIManager* manager);

    /// Null until the frame after the push.
    QQuickItem* ViewOf(const UIState* screen) const;
    /// The views that take input now: the top screen's, and the bottom bar unless that screen covers it.
    QList<QQuickItem*> ActiveViews() const;

signals:
    void managerChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateViews();
    /// Marks the views that are due for the screens that have none, and drops the marks of those that will not come.
    void ExpectViews();
    void ForgetViews();
    void DropViews();
    void Arrange();
    /// Returns whether the screen hides all that lies under it.
    bool Place(const UIState& screen, ViewHost& host, qreal chromeHeight) const;
    void UpdateFocus();
    bool TakesInput(const QQuickItem* item) const;
    void MoveTabFocus(bool forward);

    QPointer<UIManager> m_manager;
    QHash<const UIState*, ViewHost*> m_hosts;
    ViewHost* m_chrome = nullptr;
    QPointer<QQuickWindow> m_window;
    DelayedCall m_creation;
};
