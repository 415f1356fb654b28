#pragma once

#include "ui/stack/UIManager.h"

#include <QPointF>

/// The diet scene's stack of screens, with the food grid as its home and the bottom bar below.
class Toolbar : public UIManager {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool loginIndicatorActive READ LoginIndicatorActive NOTIFY changed)
    Q_PROPERTY(bool tutorialPanelShown READ IsTutorialPanelShown WRITE SetTutorialPanelShown NOTIFY changed)
    Q_PROPERTY(QPointF dayLogsButtonCentre MEMBER DayLogsButtonCentre NOTIFY dayLogsButtonMoved)
public:
    static inline QPointer<Toolbar> Instance;
    /// The views that the diet scene opens with: its bar and the food grid.
    static QList<QUrl> OpeningViews();

    /// In the window's coordinates; the bar keeps it up to date. Logged foods fly there.
    QPointF DayLogsButtonCentre;

    /// Rebuilds the top screen, the login indicator and the home grid's values.
    void Refresh();
    void CheckForPreviousLogin();
    /// This device was logged into an e-mail account, and is not now.
    bool LoginIndicatorActive() const { return m_loginIndicator; }

    /// The hint over the bar that points at the day log; it goes when tapped or when another screen opens.
    bool IsTutorialPanelShown() const { return m_tutorialPanel; }
    void SetTutorialPanelShown(bool shown);

    // The bottom bar.
    Q_INVOKABLE void FoodGridTapped();
    /// Goes home, then opens the template of that name unless it is the home screen's; nothing while it is on top.
    Q_INVOKABLE void PushUIToolBarButtons(const QString& name);
    // These two open their screen over the one on top, and do nothing while it is on top already.
    Q_INVOKABLE void PushMainMenu() { Toggle("MainMenu"); }
    Q_INVOKABLE void PushFoodLogWindow() { Toggle("FoodLogWindow"); }
    /// Opens the statistics over the screen on top; while they are on top, goes home instead.
    Q_INVOKABLE void PushStatsWindow();

    void PushAccountMenu() { Push("UserProfileWindow"); }
    /// The progress picture of the day log shown.
    void PushSelfieWindow() { Push("SelfieWindow"); }
    void PushBeforeAfterWindow() { Push("BeforeAfter"); }
    /// The message thread with the coach, which needs no sign-up.
    void PushCoachMessaging() { Push("CoachingMessageWindow"); }
    /// A picture shown large, with a title and a line below it.
    void PushImagePopup(const QString& mainText, const QString& subText, const QImage& picture);
    /// Leaves the diet edition for the fasting screens.
    Q_INVOKABLE void SwitchToIldrun() override;
    Q_INVOKABLE void SwitchToVormacks() override;
    /// Makes the older grid the home screen behind the loading screen, keeping the screens above it; then calls back.
    void SwitchDefaultToV8FoodGrid(Callback<void()> done);
    /// Makes the current grid the home screen again, the same way.
    void SwitchDefaultToV9FoodGrid();

signals:
    void changed();
    void dayLogsButtonMoved();

    // What the home grid listens to.
    /// The data may have changed under it: it redraws its values, without animation.
    void gridRefreshRequested();
    /// The bar's own button for it was tapped: it goes to the letter A and reloads the hidden foods.
    void gridButtonTapped();

protected:
    void Awake() override;
    void Start() override;

private:
    Routine SwapGrid(QString name, Callback<void()> done);
    /// Stops listening for the account before the scene goes.
    void LeaveForEdition();
    /// Ties the home grid to the bar and to the start-up driver, which it cannot name itself.
    void FollowGrid();
    bool IsOnTop(const QString& name) const;
    void Toggle(const QString& name);

    Routine m_gridSwap;
    bool m_loginIndicator = false;
    bool m_tutorialPanel = false;
};
