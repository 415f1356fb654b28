#pragma once

#include "ui/stack/CurrentManager.h"

/// Shows the dialogs that the backend and the model ask for, as they know no screens.
class AppPrompts : public Component {
protected:
    void Awake() override;

private:
    /// A dialog in the start scene would be gone with it before it was read.
    Wait UntilInEdition() const;
    void AskForPassword(const QString& message, const QString& title);
    Routine ReportFailedSave();
    Routine AskForGoal(QString message, QStringList goalIDs, QStringList names);

    CurrentManager m_current;
    QPointer<UIState> m_passwordPrompt;
    bool m_failedSaveReported = false;
};
