#pragma once

#include "ui/stack/UIState.h"

/// Welcomes someone who has no account yet: it leads to the account window, or to the tour first, and leaves the
/// stack once there is an account.
class NewUserFunnel : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    /// Opens the account window: log in, sign up, or go on without an account.
    Q_INVOKABLE void GetStarted();
    /// The intro tutorial, which comes back here.
    Q_INVOKABLE void TakeTour();
    /// Nothing lies behind it.
    bool HandleBackKey() override;

protected:
    void OnUnsupressed() override;
};
