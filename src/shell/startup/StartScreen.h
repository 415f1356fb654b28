#pragma once

#include "shell/startup/QuickStart.h"
#include "ui/stack/UIState.h"

/// The edition's mark and the start-up's status line.
class StartScreen : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString message READ Message NOTIFY changed)
public:
    QString Message() const { return QuickStart::Instance ? QuickStart::Instance->Message() : QString(); }

protected:
    void Awake() override
    {
        if (QuickStart::Instance)
            connect(QuickStart::Instance, &QuickStart::messageChanged, this, &UIState::changed);
    }
};
