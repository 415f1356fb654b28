#pragma once

#include "model/exercise/BaseExercise.h"
#include "model/exercise/ExerciseBlueprint.h"
#include "model/exercise/ExerciseInstance.h"
#include "ui/dialogs/choosers/IconPickerWindow.h"
#include "ui/stack/UIManager.h"

class VormackChangeEditor;

/// The exercise scene's stack of screens: the plan list as its home, the running session over it, and the edition's
/// bottom bar. The other editions open the same scene when they switch to exercise.
class VormackToolbar : public UIManager {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool toolbarActive READ ToolbarActive NOTIFY changed)
public:
    VormackToolbar();

    static inline QPointer<VormackToolbar> Instance;
    /// The views that the exercise scenes open with: the bar, and the plans or the running session.
    static QList<QUrl> OpeningViews();

    /// The session that the progress picture and the notes popup work on.
    QString SelectedExLogID;
    QString GetSelectedExLogID() const { return SelectedExLogID; }

    // Guarded pushes do nothing while a screen of that kind is on top; "pops first" ones pop the top screen first.
    /// The session screen (guarded, pops first).
    Q_INVOKABLE void PushVormackGrid();
    /// The session screen while the latest session runs, else the plan list.
    Q_INVOKABLE void PushVormackGridOrEditor();
    /// The plan list, the home screen.
    Q_INVOKABLE void PushVormackSelect() { PopToDefault(); }
    /// The plan editor (pops first).
    Q_INVOKABLE void PushVormackChanger();
    /// The exercise picker (guarded); without an editor it adds to the running session.
    void PushExerciseSelector(VormackChangeEditor* editor);
    /// The goal window of a plan entry; null when there is none.
    UIState* PushExerciseRecorder(const ExerciseBlueprintPtr& exercise);
    void ShowExerciseDescription(const BaseExercisePtr& exercise);
    // Guarded, pops first.
    Q_INVOKABLE void PushDayLogReview() { PushGuarded("ExerciseLogsWindow", true); }
    Q_INVOKABLE void PushProgressReport() { PushGuarded("ExerciseStats", true); }
    Q_INVOKABLE void PushRoutinePicker() { PushGuarded("RoutinePicker", true); }
    Q_INVOKABLE void PushCustomExerciseEditor() { PushGuarded("CustomExerciseEditor", true); }
    Q_INVOKABLE void PushMainMenu() { PushGuarded("VormackMainMenu", true); }
    // Guarded, over the top screen.
    Q_INVOKABLE void PushSettings() { PushGuarded("VormackSettings", false); }
    Q_INVOKABLE void PushCustomerSupport() { PushGuarded("VormackCustomerSupport", false); }
    // Over the top screen.
    UIState* PushCustomExerciseWizard() { return Push("CustomExerciseWizard"); }
    /// The edition's own tutorial, or null.
    UIState* PushIntroTutorial();
    void PushIconPicker(IconPickerWindow::ImagePickedFunction picked);
    void PushSelfieWindow(const QString& exerciseLogID);
    void PushNotesPopup(const QString& exerciseLogID);
    void PushEditExerciseInstance(const ExerciseInstancePtr& instance);

    /// Replaces the one pending exercise reminder.
    void SendVormackNotification(float hoursUntilNextMessage, const QString& message, const QString& title);
    /// The bar's buttons take taps only while active; the session screen turns them off while it sets a session up.
    void SetToolbarButtonsAs(bool active);
    /// After a support message was sent: back to the session or the plans.
    void SupportMessageSent() override { PushVormackGridOrEditor(); }
    bool ToolbarActive() const { return m_toolbarActive; }

signals:
    void changed();

protected:
    void Awake() override;
    void Start() override;

private:
    bool IsOnTop(const QString& name) const;
    void PushGuarded(const QString& name, bool popFirst);

    bool m_toolbarActive = true;
};
