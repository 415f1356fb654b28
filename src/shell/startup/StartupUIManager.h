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
    /// The screens that welcome someone without an account; the view fits phones and tablets alike.
    UIState* PushNewUserFunnel() { return Push("NewUserFunnel"); }

    /// The start screen's status line, for a start-up that keeps none of its own.
    const QString& Message() const { return m_message; }
    void UpdateMessage(const QString& message)
    {
        if (std::exchange(m_message, message) != message)
            emit messageChanged();
    }

    /// For `co_await`: only the start screen is left.
    Wait UntilAllClosed() const
    {
        return Until(this, &UIManager::currentStateChanged, [this] { return Stack().size() <= 1; });
    }

signals:
    void messageChanged();

protected:
    void Awake() override { DefaultState = "StartScreen"; }

private:
    QString m_message;
};
