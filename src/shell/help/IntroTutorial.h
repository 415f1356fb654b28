#pragma once

#include "ui/stack/UIState.h"
#include "ui/widgets/scrolling/SwipeMenu.h"

/// The illustrated pages that explain the app: once before the first sign-in, and on request from the help menu.
class IntroTutorial : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(SwipeMenu* pages MEMBER m_pages CONSTANT)
public:
    /// An example exercise, for a tutorial that lets the person try entering one.
    struct Example {
        QString Time;
        QString Distance;
        QString Intensity;
    };

    Example Values;
    /// `Values` with their units, as of the last `GetSetExampleValues`.
    Example Summary;
    bool IncrementPanelShown = false;

    Q_INVOKABLE void ToogleIncrementPanel() { Set(IncrementPanelShown, !IncrementPanelShown); }
    Q_INVOKABLE void GetSetExampleValues();

    Q_INVOKABLE void CancelTutorial();
    /// Goes to the home screen; in the start scene it only closes, so that the start-up goes on.
    Q_INVOKABLE void TutorialEnded();

protected:
    void Start() override;

private:
    bool IsInStartScene() const;

    SwipeMenu* m_pages = new SwipeMenu(this);
};
