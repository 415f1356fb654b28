#pragma once

#include "shell/startup/QuickStart.h"
#include "ui/stack/UIState.h"

/// The edition's mark, the start-up's status line, and whether it works offline.
class StartScreen : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(bool offline READ IsOffline NOTIFY changed)
public:
    QString Message() const;
    bool IsOffline() const { return QuickStart::Instance && QuickStart::Instance->IsWorkingOffline(); }

protected:
    void Awake() override;
};
