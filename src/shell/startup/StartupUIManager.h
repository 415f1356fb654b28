#pragma once

#include "ui/stack/UIManager.h"

/// The start scene's stack of screens, with the start screen as its home.
class StartupUIManager : public UIManager {
    Q_OBJECT
public:
    // Each of these leaves the stack by itself when the user is done with it.
    void PushIntroTutorial() { Push("IntroTutorial"); }
    void PushAccountWindow() { Push("UserAccountWindow"); }
    void PushAccountWizard() { Push("AccountWizard"); }

    /// For `co_await`: only the start screen is left.
    Wait UntilAllClosed() const
    {
        return Until(this, &UIManager::currentStateChanged, [this] { return Stack().size() <= 1; });
    }

protected:
    void Awake() override { DefaultState = "StartScreen"; }
};
