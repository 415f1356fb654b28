#pragma once

#include "model/exercise/ExerciseBlueprint.h"
#include "ui/stack/UIState.h"
#include "vormack/custom/Registration.h"

class RoutinePicker;

/// One ready-made routine of the routines screen: its name, its plans, and the set-up that turns them into the user's
/// own plans one after another.
class RoutineButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString routineName READ RoutineName CONSTANT)
    Q_PROPERTY(QString summary READ Summary CONSTANT)
public:
    RoutineButton(RoutinePicker* parent, QString name, QString instructions, std::vector<VormackTemplate> plans);

    const QString& RoutineName() const { return m_routineName; }
    const QString& RoutineInstructions() const { return m_routineInstructions; }
    const std::vector<VormackTemplate>& MyVormackTemplates() const { return m_templates; }
    /// The plans' names, as the routine's row lists them.
    QString Summary() const;

    /// A plan of this routine is being built; the picker clears it when the plan is stored.
    bool AddingVormack = false;
    RoutinePicker* RoutineParent() const { return m_parent; }

    /// Asks whether to set the routine up.
    Q_INVOKABLE void TappedRoutine();
    /// "Yes" (2) sets it up; any other answer does nothing.
    void Response(int answer);

private:
    Routine CreateVormacks();

    QPointer<RoutinePicker> m_parent;
    QString m_routineName;
    QString m_routineInstructions;
    std::vector<VormackTemplate> m_templates;
};

/// The ready-made routines: a list of programmes, each of which becomes a set of the user's plans in one tap.
class RoutinePicker : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QQmlListProperty<RoutineButton> routines READ RoutineList NOTIFY changed)
public:
    /// Where the routines that come with the app are kept.
    static constexpr char RoutinesFile[] = ":/routines/routines.json";

    const QList<RoutineButton*>& Routines() const { return m_routines; }
    /// Replaces the routines by those of a routines file's text; a damaged text gives none.
    void SetRoutines(const QByteArray& text);

    /// Builds one plan of the routine, and clears the button's `AddingVormack` once it is stored.
    void AddVormackBlueprint(const QString& name, const std::vector<ExerciseTemplate>& exerciseTemplates,
                             RoutineButton* button);
    /// Back to the plan list.
    Q_INVOKABLE void BackToSelect();

protected:
    void Awake() override;

private:
    QQmlListProperty<RoutineButton> RoutineList() { return {this, &m_routines}; }
    Routine CreateVormack(QString name, std::vector<ExerciseTemplate> templates);

    QList<RoutineButton*> m_routines;
    QPointer<RoutineButton> m_OriginalButton;
    /// Once the backend has not taken a record in time, the rest of the routine is left for later uploads.
    double m_registrationSeconds = NewRecordRegistrationSeconds;
};
