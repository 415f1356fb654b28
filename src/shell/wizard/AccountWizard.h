#pragma once

#include "model/food/Calculator.h"
#include "shell/wizard/BodyQuestions.h"
#include "shell/wizard/CaloriePace.h"
#include "shell/wizard/DietPlanButton.h"

/// The four pages that take a new user from body data, a diet plan and an exercise level to their nutrition goals.
///
/// However it leaves the stack, the user has a goal afterwards.
class AccountWizard : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Page page READ CurrentPage NOTIFY changed)
    Q_PROPERTY(bool canContinue READ CanContinue NOTIFY changed)
    Q_PROPERTY(BodyQuestions* body READ Body CONSTANT)
    Q_PROPERTY(QQmlListProperty<DietPlanButton> plans READ PlanList CONSTANT)
    Q_PROPERTY(DietPlanButton* selectedPlan MEMBER m_selectedPlanButton NOTIFY changed)
    Q_PROPERTY(QString exerciseLevel MEMBER m_exercisePlanSelected NOTIFY changed)
    /// The levels to choose from, least active first: each has a `level`, a `picture` and the `days` it stands for.
    Q_PROPERTY(QVariantList exerciseLevels READ ExerciseLevels CONSTANT)
    Q_PROPERTY(CaloriePace* calories READ Calories CONSTANT)
    Q_PROPERTY(QUrl privacyPolicy READ PrivacyPolicy CONSTANT)
public:
    enum Page { UserInfo, SelectDiet, ExerciseLevel, GoalSetup };
    Q_ENUM(Page)

    Page CurrentPage() const { return m_page; }
    /// The page's question has its answer.
    bool CanContinue() const;
    BodyQuestions* Body() const { return m_body; }
    /// The plans that this edition offers.
    const QList<DietPlanButton*>& Plans() const { return m_plans; }
    QQmlListProperty<DietPlanButton> PlanList() { return {this, &m_plans}; }
    CaloriePace* Calories() const { return m_calories; }
    QUrl PrivacyPolicy() const;

    /// From the last page, it builds the goals and closes the wizard.
    Q_INVOKABLE void NextStep();
    Q_INVOKABLE void BackStep();
    Q_INVOKABLE void SelectDietPlan(DietPlanButton* planButton) { Set(m_selectedPlanButton, planButton); }
    /// "Rarely", "Light", "Medium" or "Heavy".
    Q_INVOKABLE void SelectExerciseLevel(const QString& level);
    static QVariantList ExerciseLevels();
    Nutrition::ExerciseType GetExerciseType() const;

    // Texts for the numbers of the wizard's dialogs.
    /// A height in the user's units: centimetres as they are, or inches as `5' 8"`.
    static QString HeightFormatter(int value);
    /// "150g".
    static QString GramFormatter(int value) { return QString::number(value) + u'g'; }

    bool HandleBackKey() override;

protected:
    void Awake() override;
    void OnSupression() override;
    void OnUnsupressed() override;

private:
    using GoalTemplate = Nutrition::DietTemplate::NutritionGoalTemplate;

    void GetBaselineCalorieGoal();
    void SetupGoalsFromTemplate();
    void CloseWizard();
    void SetupDefaultGoal();
    void FillGoal(NutritionGoal& goal, const GoalTemplate& source) const;
    void CopyToTodaysLog(const GoalTemplate& source) const;
    float TargetWeight() const;

    Page m_page = UserInfo;
    bool m_finished = false;
    BodyQuestions* m_body = new BodyQuestions(this);
    CaloriePace* m_calories = new CaloriePace(this);
    QList<DietPlanButton*> m_plans;
    DietPlanButton* m_selectedPlanButton = nullptr;
    QString m_exercisePlanSelected;
};
