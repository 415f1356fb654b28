#pragma once

#include "engine/Component.h"

class UIManager;

/// Puts the questions of the account and of the diary to the person, on the current manager's stack.
class PromptRelay : public Component {
public:
    explicit PromptRelay(UIManager* manager)
        : m_manager(manager)
    {
    }

protected:
    void Awake() override;

private:
    bool IsCurrent() const;
    Routine AskForPassword(QString message, QString title);
    Routine ReportFirstFailedSave(const class Server* server);
    void ReportRefusedUpload(const QString& reason);
    void AskForGoal(const QString& message, const QStringList& goalIDs, const QStringList& displayNames);
    void OfferGoalViewer(const QString& title, const QString& question);

    UIManager* const m_manager;
    Routine m_passwordQuestion;
    bool m_toldRefusedUpload = false;
};
