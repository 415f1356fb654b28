/*
 * Leads the user through pages of questions and turns the answers into nutrition goals. NextStep
 * goes forward only where CanContinue allows it; leaving the exercise page works out the baseline
 * calories, and the last page builds the goals and closes the wizard. The calorie edition makes
 * one goal from each template of the chosen plan, and where no goal exists after that a default
 * one is made. `m_finished` locks the steps from then on. OnSupression does the same work for
 * someone who leaves early.
 */
#include "shell/wizard/AccountWizard.h"

#include "base/AppInfo.h"
#include "base/Deployment.h"
#include "model/diary/DayLog.h"
#include "model/diary/NutritionGoalManager.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/stack/UIManager.h"

// The calorie edition offers five plans, the low-carb edition only `Zolvi`, and the others
// `HighProtein` and `Zolvi`.
void AccountWizard::Awake()
{
    using Plan = Nutrition::DietTemplateType;
    const QString edition = AppInfo::Current().ProductName;
    const auto offer = [this](Plan plan, const QString& picture) {
        m_plans << new DietPlanButton(plan, picture, this);
    };
    if (edition == QLatin1String(AppInfo::Calories))
        offer(Plan::Default, "green-salad");
    if (edition != QLatin1String(AppInfo::LowCarb))
        offer(Plan::HighProtein, "poultry-leg");
    offer(Plan::Zolvi, "avocado");
    // Only this edition builds a plan's goals one by one, so only it has the plans with two of them.
    if (edition == QLatin1String(AppInfo::Calories)) {
        offer(Plan::WeekendBreak, "pizza");
        offer(Plan::CutBulk, "flexed-biceps");
    }
    // With a single plan there is nothing to choose, so it is selected beforehand and CanContinue
    // lets the diet page pass.
    if (m_plans.size() == 1)
        m_selectedPlanButton = m_plans.front();
    connect(m_body, &BodyQuestions::changed, this, &UIState::changed);
}

QString AccountWizard::HeightFormatter(int value)
{
    return BodyUnits::LocalHeightString(value);
}

QUrl AccountWizard::PrivacyPolicy() const
{
    return Deployment::Current().PrivacyPolicyAddress;
}

bool AccountWizard::CanContinue() const
{
    switch (m_page) {
    case UserInfo:
        return m_body->IsComplete();
    case SelectDiet:
        return m_selectedPlanButton != nullptr;
    case ExerciseLevel:
        return !m_exercisePlanSelected.isEmpty();
    default:
        return true;
    }
}

void AccountWizard::NextStep()
{
    // Once finished, a second press must do nothing, or the plan's goals would be added twice.
    if (m_finished || !CanContinue())
        return;
    if (m_page == GoalSetup) {
        // Set before closing, because OnUnsupressed reads it to tell the closing message from any
        // other screen that lay on top.
        m_finished = true;
        SetupGoalsFromTemplate();
        CloseWizard();
        return;
    }
    // Worked out each time the page is left forwards, so an answer changed after going back still
    // counts.
    if (m_page == ExerciseLevel)
        GetBaselineCalorieGoal();
    Set(m_page, Page(m_page + 1));
}

void AccountWizard::BackStep()
{
    if (!m_finished && m_page != UserInfo)
        Set(m_page, Page(m_page - 1));
}

bool AccountWizard::HandleBackKey()
{
    // On the first page there is no step to undo, so the key is reported as not handled.
    if (m_page == UserInfo)
        return false;
    BackStep();
    return true;
}

void AccountWizard::SelectExerciseLevel(const QString& level)
{
    // Has to come first, since GetExerciseType looks up the level stored here.
    Set(m_exercisePlanSelected, level);
    const Nutrition::ExerciseType type = GetExerciseType();
    // Just above 1, which is what a user has who never answered.
    LocalUser::Instance->SetExerciseMultiplier(
        type == Nutrition::ExerciseType::None ? 1.01f : Nutrition::Calculator::GetExerciseMultiplier(type));
}

namespace {

struct LevelChoice {
    const char* name;
    const char* picture;
    const char* days;
    Nutrition::ExerciseType type;
};

// The name is also the key: ExerciseLevels hands it out, and GetExerciseType finds the type by
// comparing it with the selected level.
constexpr LevelChoice ExerciseLevelTable[] = {
    {"Rarely", "couch-and-lamp", "Little or no exercise", Nutrition::ExerciseType::None},
    {"Light", "person-walking", "1 to 3 days a week, or a physical job", Nutrition::ExerciseType::Light},
    {"Medium", "person-biking", "3 to 5 days a week", Nutrition::ExerciseType::Moderate},
    {"Heavy", "person-lifting-weights", "6 or 7 days a week", Nutrition::ExerciseType::Heavy},
};

} // namespace

QVariantList AccountWizard::ExerciseLevels()
{
    QVariantList levels;
    for (const LevelChoice& level : ExerciseLevelTable)
        levels.append(QVariantMap{{"level", level.name}, {"picture", level.picture}, {"days", level.days}});
    return levels;
}

Nutrition::ExerciseType AccountWizard::GetExerciseType() const
{
    for (const LevelChoice& level : ExerciseLevelTable) {
        if (m_exercisePlanSelected == QLatin1String(level.name))
            return level.type;
    }
    // Reached when nothing has been selected, as with someone who leaves early; they count as not
    // exercising.
    return Nutrition::ExerciseType::None;
}

float AccountWizard::TargetWeight() const
{
    // Someone who leaves without a goal weight keeps their weight, rather than aiming at 0.
    return m_body->IsComplete() ? LocalUser::Instance->GoalWeightInLbs() : LocalUser::Instance->CurrentWeightInLbs();
}

void AccountWizard::GetBaselineCalorieGoal()
{
    const LocalUser& user = *LocalUser::Instance;
    m_calories->SetBaseline(Nutrition::Calculator::GetCalorieGoal(user.CurrentWeightInLbs(), TargetWeight(),
                                                                  user.HeightInInches(), GetExerciseType()));
}

void AccountWizard::SetupGoalsFromTemplate()
{
    // Returning here leaves the goals as they are. The callers then look at the count and fall
    // back on SetupDefaultGoal.
    if (!AppInfo::IsRunning(AppInfo::Calories) || !m_selectedPlanButton || m_exercisePlanSelected.isEmpty())
        return;
    const auto& templates = m_selectedPlanButton->DietTemplate().NutritionGoals;
    for (const GoalTemplate& source : templates) {
        const auto goal = std::make_shared<NutritionGoal>();
        FillGoal(*goal, source);
        NutritionGoalManager::Instance->AddObject(goal);
    }
    // Today takes only the first template, even where the plan has two goals.
    CopyToTodaysLog(templates.front());
}

void AccountWizard::FillGoal(NutritionGoal& goal, const GoalTemplate& source) const
{
    const LocalUser& user = *LocalUser::Instance;
    Nutrition::Calculator::SetupNutritionGoal(goal, source, user.CurrentWeightInLbs(), TargetWeight(),
                                              user.HeightInInches(), GetExerciseType(),
                                              m_calories->CalorieMultiplier());
    goal.SetDirty(true);
}

void AccountWizard::CopyToTodaysLog(const GoalTemplate& source) const
{
    const auto log = LocalUser::Instance->CurrentLog();
    if (!log)
        return;
    // The calories come from the wizard's own calculation, the shares of carbs, fat and protein
    // from the template. The baseline must therefore be set before this runs.
    log->SetCalorieGoal(m_calories->CalorieGoal());
    log->SetCarbPercent(source.CarbPercent);
    log->SetFatPercent(source.FatPercent);
    log->SetProteinPercent(source.ProteinPercent);
}

void AccountWizard::CloseWizard()
{
    // Goals from before the wizard count as well. With none, the wizard stays on the stack under
    // the message, and OnUnsupressed removes it once that is closed.
    if (NutritionGoalManager::Instance->Count() > 0) {
        Manager()->Remove(this);
        return;
    }
    Manager()->ShowMessage("You must have at least one goal. We will set up a default goal for you for now. Please "
                           "adjust this goal later in settings",
                           "Okay", "Default Goal Created");
    SetupDefaultGoal();
}

void AccountWizard::SetupDefaultGoal()
{
    NutritionGoalManager& goals = *NutritionGoalManager::Instance;
    if (goals.Count() == 0) {
        // The default goal knows nothing of the answers given here, which would otherwise be lost. It is filled before
        // today takes it, since the day keeps the calories of the goal that it was given.
        const Nutrition::DietTemplate& plan =
            m_selectedPlanButton ? m_selectedPlanButton->DietTemplate() : Nutrition::DietTemplateDatabase::Default;
        GoalTemplate everyDay = plan.NutritionGoals.front();
        // A template from a plan with several goals may cover only some of the days. This goal
        // stands alone, so it takes the schedule of a fresh template instead.
        everyDay.Schedule = GoalTemplate().Schedule;
        const NutritionGoalPtr goal = goals.CreateDefaultGoal();
        FillGoal(*goal, everyDay);
        goals.AddObject(goal);
    }
    // Outside the condition, so that today gets its goal even where one already existed.
    LocalUser::Instance->SetNutritionGoalForToday();
}

void AccountWizard::OnSupression()
{
    // Not left to the destruction: whoever waits for the wizard looks for a goal as soon as it is off the stack.
    if (IsOnStack() || NutritionGoalManager::Instance->Count() > 0)
        return;
    // Someone who left before the end of the exercise page has no baseline yet. Without a complete
    // set of body answers, TargetWeight gives the current weight.
    GetBaselineCalorieGoal();
    SetupGoalsFromTemplate();
    // True in the editions that build no goals from templates, and where the plan or the exercise
    // level was never chosen.
    if (NutritionGoalManager::Instance->Count() == 0)
        SetupDefaultGoal();
    LocalUser::Instance->SetNutritionGoalForToday();
}

void AccountWizard::OnUnsupressed()
{
    // The closing message is gone, by its button or by the back key.
    if (m_finished)
        Manager()->Remove(this);
}
