/*
 * Fills the calculator it derives from with the user's body data, calorie goal and macro split,
 * and writes the body data back on Save. An optional copy of a profile travels along: it comes
 * from Start, ProfileSelected or NewProfileSet, and without one the profile steps of Save are
 * skipped. Dialog answers come back through private callbacks, where Popup::Yes is the second
 * button text and Popup::Third the last.
 */
#include "goals/window/GoalWindow.h"

#include "base/AppInfo.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"

void GoalWindow::Start()
{
    UIState::Start();
    const LocalUser& user = *LocalUser::Instance;
    // This is a copy, so a new name or goal reaches the user's own profile only through Save.
    if (UIManager::AppID == QLatin1String(AppInfo::Calories) && user.CurrentProfile)
        m_profile = *user.CurrentProfile;
    Refresh();
    // Comes after Refresh, so that nothing marked while loading counts as the user's edit.
    ClearChanged();
    if (user.RecommendCalorieChange()) {
        ChangeCalorieGoal();
        // Cleared whatever the answer will be, so one recommendation is put forward once.
        LocalUser::Instance->SetRecommendCalorieChange(false);
    }
}

void GoalWindow::Refresh()
{
    SetProfileShown(m_profile.has_value());
    SetProfileName(m_profile ? m_profile->Name : QString());
    LoadBodyData();
    const LocalUser& user = *LocalUser::Instance;
    SetCalorieText(QString::number(user.CalorieGoal()));
    SuspendUpdates();
    // The shares are stored as fractions: 0.4 is handed over as 40. Each is rounded by itself, so
    // three equal thirds give 33, 33 and 33.
    SetSlider(Protein, float(RoundToInt(user.ProteinGoalPercent() * 100)));
    SetSlider(Fat, float(RoundToInt(user.FatGoalPercent() * 100)));
    SetSlider(Carbs, float(RoundToInt(user.CarbGoalPercent() * 100)));
    if (ResetOnStart) {
        ResetSliders();
        ResetOnStart = false;
    }
}

void GoalWindow::ChangeCalorieGoal()
{
    const QString message = "Based on your settings we recommend a daily goal of "
                            + QString::number(GetCalculatedCalories()) + " calories.";
    Manager()->ShowThreeChoiceDialog(message, {this, &GoalWindow::CalorieChangeResult}, "No Changes", "Enter Manually",
                                     "Use Recommended", "Change Calorie Goal");
}

void GoalWindow::CalorieChangeResult(int choice)
{
    if (choice == Popup::Yes) {
        ManuallyChangeCalories();
    } else if (choice == Popup::Third) {
        CaloriesChanged(GetCalculatedCalories());
        MarkChanged();
    }
}

void GoalWindow::ManuallyChangeCalories()
{
    NumberPopupText* popup =
        Manager()->PushNumericPopup("Daily Calorie Goal", true, {this, &GoalWindow::CaloriesChanged});
    popup->Min = 500;
    popup->Max = 9999;
    popup->IncrementAmount = 1;
    // Entry begins at the calculated recommendation, not at the goal now in force.
    popup->StartingValue = float(GetCalculatedCalories());
    MarkChanged();
}

void GoalWindow::ChangeProfile()
{
    if (!m_profile)
        return;
    Manager()->ShowThreeChoiceDialog("What would you like to do with " + m_profile->Name + "?",
                                     {this, &GoalWindow::ChangeProfileCallback}, "Cancel", "Delete", "Change Name",
                                     "Question");
}

void GoalWindow::ChangeProfileCallback(int choice)
{
    // The answer comes later than the question, so the profile is checked again before it is used.
    if (!m_profile)
        return;
    if (choice == Popup::Yes) {
        // Deletion does not wait for Save, and the screen is left at once.
        LocalUser::Instance->DeleteProfile(*m_profile);
        PopToDefault();
    } else if (choice == Popup::Third) {
        Manager()->PushStringPopup("Enter the new name for this profile.", "Profile Name",
                                   {this, &GoalWindow::ProfileNameChange}, m_profile->Name);
    }
}

void GoalWindow::ProfileNameChange(QString name)
{
    if (name.trimmed().isEmpty())
        return;
    // Only the shown name changes. The profile keeps its old name until Save, which needs it to
    // find the stored record. Trimming serves the test alone: blanks around a name are kept.
    SetProfileName(name);
    MarkChanged();
}

void GoalWindow::ProfileSelected(const std::optional<NutritionProfile>& profile)
{
    if (!profile) {
        CreateNewProfile();
        return;
    }
    m_profile = profile;
    // The choice takes effect before Save, and must do so before Refresh, which reads the goals
    // from the user and not from the profile.
    LocalUser::Instance->SetProfile(*m_profile);
    Refresh();
}

void GoalWindow::CreateNewProfile()
{
    Manager()->PushStringPopup({}, "Enter Profile Name", {this, &GoalWindow::NewProfileSet});
}

void GoalWindow::NewProfileSet(QString name)
{
    if (name.trimmed().isEmpty())
        return;
    LocalUser& user = *LocalUser::Instance;
    // Names are compared exactly, so "Cut" and "cut" may both exist. A duplicate asks again with
    // this same method as callback, so the check repeats for each new attempt.
    for (const NutritionProfile& profile : user.NutritionProfiles()) {
        if (profile.Name == name) {
            Manager()->PushStringPopup("That name already exists. Please pick a new one.", "Profile Name",
                                       {this, &GoalWindow::NewProfileSet});
            return;
        }
    }
    const NutritionProfile profile = user.ProfileOfCurrentGoals(name);
    user.AddProfile(profile);
    m_profile = profile;
    MarkChanged();
    Refresh();
}

void GoalWindow::Save()
{
    Log::Debug(Log::Ui, "Saving");
    LocalUser& user = *LocalUser::Instance;
    if (m_profile) {
        // Taken before the name is overwritten, because UpdateProfile is given the old name along
        // with the new contents.
        const QString previousName = m_profile->Name;
        m_profile->Name = ProfileName();
        m_profile->CalorieGoal = user.CalorieGoal();
        m_profile->CarbGoal = user.CarbGoal();
        m_profile->FatGoal = user.FatGoal();
        m_profile->ProteinGoal = user.ProteinGoal();
        user.UpdateProfile(previousName, *m_profile);
    }
    // A stored height of 68.5 inches stays as it is unless the calculator asked for it.
    if (HeightChanged())
        user.SetHeightInInches(float(Height()));
    user.SetBirthMonth(BirthMonth());
    user.SetBirthYear(BirthYear());
    // Zero stands for no start weight yet: the first weight saved becomes the start, and later
    // saves leave it alone.
    if (user.StartWeightInLbs() == 0)
        user.SetStartWeightInLbs(CurrentWeight());
    // An unchanged weight would mark the latest day changed, and an unchanged goal weight ask for a new calorie goal.
    // The weight is unchanged only when both the latest day and the stored setting hold it: the calculator may have
    // written it into the first day already.
    if (CurrentWeight() != user.CurrentWeightInLbs() || CurrentWeight() != user.StoredCurrentWeightInLbs())
        user.SetCurrentWeightInLbs(CurrentWeight());
    if (GoalWeight() != user.GoalWeightInLbs())
        user.SetGoalWeightInLbs(GoalWeight());
    // An unanswered question leaves the stored value as it was.
    if (SexAnswered())
        user.SetUserGender(Male() ? "Male" : "Female");
    if (m_profile) {
        user.SaveProfile(*m_profile);
        user.SetProfile(*m_profile);
    }
    // Emitted after the last write, so that its listeners read the new values together.
    emit user.valuesChanged();
    Close();
}
