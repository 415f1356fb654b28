#pragma once

#include "ui/stack/UIState.h"

/// A hint over a screen that shows once on a device: the n-th time the app comes to the front while it exists.
///
/// A screen makes one, and its view ends in `TutorialPanelView { screen: ...; text: ... }`.
class TutorialPanel : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool panelShown READ IsPanelShown NOTIFY changed)
public:
    explicit TutorialPanel(QString uniqueID = {}, int showOnCount = 1)
        : ShowOnCount(showOnCount)
        , UniqueID(std::move(uniqueID))
    {
    }

    int ShowOnCount;
    /// The device key of the panel's counter.
    QString UniqueID;

    bool IsPanelShown() const { return m_panelShown; }
    void OnApplicationFocus(bool focused);
    Q_INVOKABLE void CloseTutorial() { Set(m_panelShown, false); }

protected:
    /// Starting with the app in front counts as the first time.
    void Start() override { OnApplicationFocus(!FrameLoop::Instance().IsPaused()); }
    void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }

private:
    bool m_panelShown = false;
};
