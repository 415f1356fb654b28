#pragma once

#include "ui/stack/UIState.h"

/// Explains the food grid's day button and calorie counter, each in a panel that opens on request.
class GridTutorial : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool dayTutorial MEMBER m_dayTutorial NOTIFY changed)
    Q_PROPERTY(bool calorieTutorial MEMBER m_calorieTutorial NOTIFY changed)
public:
    Q_INVOKABLE void ShowDayTutorial() { Set(m_dayTutorial, true); }
    Q_INVOKABLE void ShowCalorieTutorial() { Set(m_calorieTutorial, true); }

private:
    bool m_dayTutorial = false;
    bool m_calorieTutorial = false;
};
