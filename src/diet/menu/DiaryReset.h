#pragma once

#include "engine/Component.h"

class UIState;

/// Erases every day log, on the backend and on the device, and starts the app again at day 1.
class DiaryReset : public Component {
    Q_OBJECT
public:
    /// The screen shows the questions and the wait.
    explicit DiaryReset(UIState* screen)
        : m_screen(screen)
    {
    }

    /// Nothing is erased unless the person confirms.
    void Prompt();

signals:
    void deletionAnswered();

private:
    Routine Run();
    Routine DeleteFromServer();
    Routine ReportFailure();

    UIState* const m_screen;
    /// Empty until the backend has answered.
    std::optional<bool> m_deleted;
};
