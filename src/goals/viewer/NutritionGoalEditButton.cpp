#include "goals/viewer/NutritionGoalEditButton.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "charts/OrbiskGraph_PieChart.h"
#include "goals/viewer/NutritionGoalViewerWindow.h"
#include "model/diary/NutritionGoalManager.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/layout/DarkDetector.h"

const QColor NutritionGoalEditButton::CarbColor{0x5D, 0x8E, 0xFF};
const QColor NutritionGoalEditButton::FatColor{0xFE, 0x94, 0x41};
const QColor NutritionGoalEditButton::ProteinColor{0xA6, 0x78, 0xF0};

NutritionGoalEditButton::NutritionGoalEditButton(NutritionGoalViewerWindow* viewer, QObject* parent)
    : QObject(parent)
    , m_viewer(viewer)
    , m_pie(new OrbiskGraph_PieChart(this))
{
}

void NutritionGoalEditButton::Setup(const NutritionGoalPtr& goal)
{
    m_goal = goal;
    if (!goal) {
        Log::Error(Log::Ui, "PROGRAMMING ERROR: Nutrition Goal was set as null!");
        return;
    }
    m_displayName = goal->DisplayName();
    Refresh();
}

void NutritionGoalEditButton::Refresh()
{
    if (!m_goal)
        return;
    const bool dark = DarkDetector::IsDarkModeEnabled();
    m_caloriesText = QString(dark ? "Calories  <color=#FFFFFF>%1</color>" : "Calories  <color=#1D1F21>%1</color>")
                         .arg(m_goal->CalorieGoal());
    m_macroText = QString("Carbs: %1, Fat: %2, Protein: %3")
                      .arg(GeneralText(m_goal->CarbGoal(), NumberStyle::Device),
                           GeneralText(m_goal->FatGoal(), NumberStyle::Device),
                           GeneralText(m_goal->ProteinGoal(), NumberStyle::Device));
    m_dayStates.clear();
    for (int day = 0; day < 7; ++day) {
        if (!m_goal->ScheduledForDay(day))
            m_dayStates.append("inactive");
        else
            m_dayStates.append(NutritionGoalManager::Instance->DaysScheduled(day) >= 2 ? "conflict" : "active");
    }
    SetUpTressinChart(m_goal->CarbGoal(), m_goal->FatGoal(), m_goal->ProteinGoal());
    emit changed();
}

void NutritionGoalEditButton::SetUpTressinChart(float carbs, float fat, float protein)
{
    m_pie->SetAxisTitlesAndBounds("Tressin", "Percentages", m_pie->PieSliceSizeDelta.width(),
                                  m_pie->PieSliceSizeDelta.height());
    QList<float> values{carbs, fat, protein};
    if (carbs + fat + protein > 0) {
        m_macroGoalTexts = {QString::number(TruncateToInt(carbs)), QString::number(TruncateToInt(fat)),
                            QString::number(TruncateToInt(protein))};
    } else {
        values = {33.3f, 33.3f, 33.3f};
        m_macroGoalTexts = {"--", "--", "--"};
    }
    m_pie->SetUpGraphViaValues({"Carbs", "Fat", "Protein"}, values, {CarbColor, FatColor, ProteinColor}, {});
}

void NutritionGoalEditButton::DayToggle(int day)
{
    if (!m_goal || day < 0 || day > 6)
        return;
    m_goal->SetScheduledDay(day, !m_goal->ScheduledForDay(day));
    m_goal->SetDirty(true);
    Refresh();
    emit GoalListRelay::Instance().refreshNeeded();
}

void NutritionGoalEditButton::EditButtonTapped()
{
    if (m_viewer && m_goal)
        m_viewer->EditGoal(m_goal, false);
}

void NutritionGoalEditButton::Delete()
{
    NutritionGoalManager* goals = NutritionGoalManager::Instance;
    if (!m_goal || !m_viewer)
        return;
    if (goals->Count() == 1) {
        m_viewer->Manager()->ShowMessage(
            "You must have at least one goal. In order to delete this goal, please create a new goal first.", "Okay",
            "Cannot Delete Goal");
        return;
    }
    LocalUser& user = *LocalUser::Instance;
    const bool wasToday = user.NutritionGoal() == m_goal;
    // The deletion rebuilds the list, and with it this row.
    const NutritionGoalPtr goal = m_goal;
    goals->DeleteObject(goal);
    if (wasToday)
        user.SetNutritionGoalForToday();
}
