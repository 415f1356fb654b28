#pragma once

#include "ui/stack/UIManager.h"

/// The start scene's stack of screens, with the start screen as its home.
class StartupUIManager : public UIManager {
    Q_OBJECT
public:
    // Null when the screen could not be pushed.
    UIState* PushIntroTutorial() { return Push("IntroTutorial"); }
    UIState* PushAccountWindow() { return Push("UserAccountWindow"); }
    UIState* PushAccountWizard() { return Push("AccountWizard"); }

protected:
    void Awake() override { DefaultState = "StartScreen"; }
};
