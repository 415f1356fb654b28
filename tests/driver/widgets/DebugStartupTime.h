#pragma once

#include "ui/stack/UIState.h"

/// Shows a developer how long ago the time stored under "StartTime_d" was.
class DebugStartupTime : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString displayText MEMBER DisplayText NOTIFY changed)
public:
    QString DisplayText;

protected:
    void Start() override;
};
