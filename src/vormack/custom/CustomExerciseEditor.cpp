/*
 * Shows the user's own exercises as cards, edits them in place, and deletes or copies them. The
 * editor builds the cards from ExerciseDatabase, and a card changes the shared exercise object
 * directly, marks it dirty and refreshes itself. A card's menu leads back to the editor, which
 * holds the exercise in SelectedExercise while its dialogs are open. Deleting and copying then run
 * as coroutines that show a loading state and end in RefreshCards. A rebuild replaces the card
 * objects, so a pointer to a card must not be kept across one.
 */
#include "vormack/custom/CustomExerciseEditor.h"

#include "backend/account/ConnectionMonitor.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Waits.h"
#include "model/exercise/ExerciseDatabase.h"
#include "ui/dialogs/Popup.h"
#include "vormack/custom/CustomExerciseWizard.h"
#include "vormack/custom/CustomGoals.h"
#include "vormack/custom/Registration.h"
#include "vormack/navigation/VormackToolbar.h"

namespace {

/// How long a delete waits for its upload to begin before the cards are rebuilt all the same.
constexpr double UploadStartSeconds = 10;

} // namespace

// The units are read at the time of the call, so an entry made before a change of units keeps the
// old captions until it is made again. The first text of each goal pair is the id that CustomGoals
// is asked with, so it must not be reworded like a caption.
ExerciseInfoData ExerciseInfoData::Of(ExerciseType type)
{
    const QString metricWeight = CustomGoals::Metric() ? "KG" : "Lbs.";
    switch (type) {
    case ExerciseType::Cardio:
        return {
            type,
            "heart-pulse",
            "Cardio",
            "Trained for a distance and a time, at an intensity.",
            "Distance/Time/Intensity Goal",
            {{"Distance", CustomGoals::Metric() ? "KM" : "Miles"}, {"Time", "Minutes"}, {"Intensity", "Intensity"}}};
    case ExerciseType::BodyWeight:
        return {type,
                "person-standing",
                "Body Weight",
                "Sets and reps, lifting your own body.",
                "Sets/Reps/Weight",
                {{"Sets", "Sets"}, {"Reps", "Reps"}}};
    case ExerciseType::Strenght:
        return {type,
                "dumbbell",
                "Strength",
                "Sets and reps with a weight to lift.",
                "Sets/Reps/Weight",
                {{"Sets", "Sets"}, {"Reps", "Reps"}, {"Weight", metricWeight}}};
    case ExerciseType::NON:
        break;
    }
    return {};
}

CustomExerciseCard::CustomExerciseCard(CustomExerciseEditor* editor)
    : QObject(editor)
    , m_editorParent(editor)
{
}

void CustomExerciseCard::SetExercise(const CustomExercisePtr& exercise, CustomExerciseEditor* editor)
{
    m_customExercise = exercise;
    m_editorParent = editor;
    Refresh();
}

// The exercise object is changed from outside the card's own fields, so this must follow each
// edit: it derives the kind's texts again and makes the view read every property anew, goals
// included.
void CustomExerciseCard::Refresh()
{
    m_info = ExerciseInfoData::Of(ExerciseTypeOf(m_customExercise.get()));
    emit changed();
}

QUrl CustomExerciseCard::IconUrl() const
{
    return m_customExercise ? m_customExercise->GetSprite().Url() : QUrl();
}

QVariantList CustomExerciseCard::Goals() const
{
    QVariantList goals;
    if (!m_customExercise)
        return goals;
    for (const auto& [id, name] : m_info.Goals) {
        goals.append(QVariantMap{
            {"id", id}, {"name", name}, {"value", CustomGoals::Text(CustomGoals::LocalValue(id, *m_customExercise))}});
    }
    return goals;
}

void CustomExerciseCard::ExerciseEditTapped()
{
    if (m_customExercise && m_editorParent)
        m_editorParent->ShowEditMenu(m_customExercise);
}

void CustomExerciseCard::ChangeDisplayName()
{
    if (!m_customExercise || !VormackToolbar::Instance)
        return;
    const auto renamed = [this](const QString& name) {
        // The edit goes into the shared exercise first, because RefreshCards sorts by the new
        // name. That rebuild also schedules this very card for deletion; deleteLater leaves it
        // alive until control is back in the event loop, so the callback can finish.
        m_customExercise->SetDisplayName(name);
        m_customExercise->SetDirty(true);
        Refresh();
        // The cards go in the order of the names.
        if (m_editorParent)
            m_editorParent->RefreshCards();
    };
    VormackToolbar::Instance->PushStringPopup("", "Exercise Name", {this, renamed}, m_customExercise->DisplayName());
}

void CustomExerciseCard::ChangeDisplayIcon()
{
    if (!m_customExercise || !VormackToolbar::Instance)
        return;
    const auto picked = [this](Sprite sprite) {
        // The icon is kept as a name in the exercise's group, and LoadIcon has to run before
        // Refresh, which makes the view ask for the sprite's URL again.
        m_customExercise->SetGroup(CustomGoals::IconName(sprite));
        m_customExercise->LoadIcon();
        m_customExercise->SetDirty(true);
        Refresh();
    };
    VormackToolbar::Instance->PushIconPicker({this, picked});
}

void CustomExerciseCard::ChangeExerciseValue(const QString& kind)
{
    if (!m_customExercise)
        return;
    const std::optional<CustomGoals::Prompt> prompt = CustomGoals::PromptFor(kind, *m_customExercise, false);
    if (!prompt) {
        Log::Error(Log::Ui, "Not a valid exercise value type!");
        return;
    }
    CustomGoals::Ask(*prompt, this, [this, kind](float typed) {
        CustomGoals::Store(kind, *m_customExercise, typed, true);
        m_customExercise->SetDirty(true);
        Refresh();
    });
}

CustomExerciseButton::CustomExerciseButton(CustomExerciseEditor* editor)
    : QObject(editor)
    , m_editor(editor)
{
}

void CustomExerciseButton::SetExercise(const CustomExercisePtr& exercise, int index)
{
    m_exercise = exercise;
    ButtonIndex = index;
    emit changed();
}

void CustomExerciseButton::SetAsSelected(int index)
{
    // Meant to be called on each entry with the same index: with entries 0 to 2, passing 1 selects
    // the middle one and clears the other two.
    m_selected = index == ButtonIndex;
    emit changed();
}

QUrl CustomExerciseButton::IconUrl() const
{
    return m_exercise ? m_exercise->GetSprite().Url() : QUrl();
}

bool CustomExerciseEditor::EditionSwitches() const
{
    return LeadsToOtherEditions();
}

void CustomExerciseEditor::OnUnsupressed()
{
    UIState::OnUnsupressed();
    // exchange returns the old value, so the first call sees false and builds the cards, while
    // later calls see true and leave them as they are.
    if (!std::exchange(m_started, true))
        RefreshCards();
}

void CustomExerciseEditor::RefreshCards()
{
    LoadCards();
    m_carousel->Reinitialize();
}

void CustomExerciseEditor::LoadCards()
{
    // The old cards go at the end of the frame, as a dialog may still answer one of them.
    for (auto card = m_currentCards.rbegin(); card != m_currentCards.rend(); ++card)
        (*card)->deleteLater();
    m_currentCards.clear();
    std::vector<CustomExercisePtr> exercises =
        ExerciseDatabase::Instance ? ExerciseDatabase::Instance->CustomExercises() : std::vector<CustomExercisePtr>();
    // This sorts a copy of the list, so the database keeps its own order. Exercises whose names
    // compare equal stay in the order the database gave them.
    std::ranges::stable_sort(exercises, [](const CustomExercisePtr& x, const CustomExercisePtr& y) {
        return CompareText(x->DisplayName(), y->DisplayName()) < 0;
    });
    for (const CustomExercisePtr& exercise : exercises) {
        if (exercise->IsDeleted())
            continue;
        auto* card = new CustomExerciseCard(this);
        card->SetExercise(exercise, this);
        m_currentCards.append(card);
    }
    // The list is left with at least one card: with no exercises, or only deleted ones, a card
    // without an exercise stands in and shows the empty state.
    if (m_currentCards.isEmpty())
        m_currentCards.append(new CustomExerciseCard(this));
    emit changed();
}

void CustomExerciseEditor::OpenWizard()
{
    if (!VormackToolbar::Instance)
        return;
    // The cast gives null when no wizard was opened, and then nothing is connected. Otherwise the
    // new exercise appears once the wizard reports that it has been added to the database.
    if (auto* wizard = qobject_cast<CustomExerciseWizard*>(VormackToolbar::Instance->PushCustomExerciseWizard()))
        connect(wizard, &CustomExerciseWizard::finishedSetup, this, &CustomExerciseEditor::RefreshCards);
}

void CustomExerciseEditor::ShowEditMenu(const CustomExercisePtr& exercise)
{
    if (!exercise || !VormackToolbar::Instance)
        return;
    // The dialog's answer carries only a number, so the exercise has to be remembered here for
    // EditMenuAnswered and the steps after it.
    SelectedExercise = exercise;
    VormackToolbar::Instance->ShowThreeChoiceDialog("What would you like to do with " + exercise->DisplayName() + "?",
                                                    {this, &CustomExerciseEditor::EditMenuAnswered}, "Cancel",
                                                    "Delete Exercise", "Copy Exercise", "Edit My Exercise");
}

void CustomExerciseEditor::EditMenuAnswered(int answer)
{
    if (answer == Popup::Yes)
        DeleteSelected();
    else if (answer == Popup::Third)
        CopySelected();
}

void CustomExerciseEditor::DeleteSelected()
{
    if (!SelectedExercise || !VormackToolbar::Instance)
        return;
    VormackToolbar::Instance->ShowYesNoDialog("Would you like to permanently delete custom exercise "
                                                  + SelectedExercise->DisplayName() + "?",
                                              {this, &CustomExerciseEditor::DeleteAnswered}, "Delete Exercise?");
}

void CustomExerciseEditor::DeleteAnswered(int answer)
{
    if (answer != Popup::Yes || !SelectedExercise)
        return;
    // The loop must end right after removeOne, since changing the list invalidates the iterators
    // it runs on. The card disappears at once, ahead of the save; if it was the last one, the list
    // stays empty until SaveChanges rebuilds it.
    for (CustomExerciseCard* card : std::as_const(m_currentCards)) {
        if (card->CurrentCustomExercise() == SelectedExercise) {
            m_currentCards.removeOne(card);
            card->deleteLater();
            break;
        }
    }
    emit changed();
    SelectedExercise->SetIsDeleted(true);
    SaveChanges(SelectedExercise);
}

// Takes the pointer by value so that the coroutine owns a share of the exercise across its waits,
// even if SelectedExercise changes meanwhile.
Routine CustomExerciseEditor::SaveChanges(CustomExercisePtr exercise)
{
    SetIsLoading(true);
    LoadingMessage = "Saving changes...";
    exercise->SetDirty(true);
    if (ConnectionMonitor::IsOnline()) {
        // The dirty flag set above serves as the signal: the wait ends when it is cleared
        // elsewhere, or after UploadStartSeconds. Offline there is nothing to wait for, so the
        // loading message just stays for 0.5 + 0.25 = 0.75 seconds.
        const std::function<bool()> uploading = [exercise] { return !exercise->Dirty(); };
        co_await Until(uploading, UploadStartSeconds);
    } else {
        co_await Seconds(0.5);
    }
    co_await Seconds(0.25);
    SetIsLoading(false);
    LoadingMessage.clear();
    RefreshCards();
}

void CustomExerciseEditor::CopySelected()
{
    if (SelectedExercise)
        SaveCopy(SelectedExercise);
}

Routine CustomExerciseEditor::SaveCopy(CustomExercisePtr source)
{
    SetIsLoading(true);
    LoadingMessage = "Saving new exercise...";
    // The copy is a separate object with the source's present goals, so later edits of one leave
    // the other alone. "Row" becomes "Row (Copy)", and a category other than "Cardio" becomes
    // "RepsAndSets".
    auto copy = std::make_shared<CustomExercise>(
        source->DisplayName() + " (Copy)", source->Category() == "Cardio" ? "Cardio" : "RepsAndSets",
        source->UseDistance(), source->UsesBodyWeight(), source->GoalSets(), source->GoalReps(), source->GoalWeight(),
        source->GoalDistance(), source->GoalMinutes(), source->GoalIntensity(), "Custom exercise.", source->Group());
    // The record is registered before it joins the database, and it must be there before
    // RefreshCards, which builds cards only from the database.
    co_await RegisterNewRecord(this, copy);
    co_await NextFrame();
    if (ExerciseDatabase::Instance)
        ExerciseDatabase::Instance->AddObject(copy);
    co_await NextFrame();
    SetIsLoading(false);
    LoadingMessage.clear();
    RefreshCards();
}

void CustomExerciseEditor::ChangeExerciseValue(const QString& kind)
{
    if (!SelectedExercise)
        return;
    std::optional<CustomGoals::Prompt> prompt = CustomGoals::PromptFor(kind, *SelectedExercise, false);
    if (!prompt)
        Log::Error(Log::Ui, "Invalid exercise value type entered.");
    CurrentValueType = kind;
    // The answer goes to the exercise that was selected when the dialog opened, even if another is
    // selected before it arrives.
    const CustomExercisePtr exercise = SelectedExercise;
    CustomGoals::Ask(prompt.value_or(CustomGoals::Prompt{}), this, [this, exercise](float typed) {
        if (!CustomGoals::Store(CurrentValueType, *exercise, typed, true))
            Log::Error(Log::Ui, "Invalid exercise value type held.");
        CurrentValueType.clear();
        exercise->SetDirty(true);
        // Without list entries the default index 0 fails the size check, so only the exercise is
        // updated.
        if (CurrentSelectedIndex >= 0 && CurrentSelectedIndex < m_CustomExerciseButtons.size())
            m_CustomExerciseButtons[CurrentSelectedIndex]->SetExercise(exercise, CurrentSelectedIndex);
    });
}
