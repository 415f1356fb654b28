/*
 * Turns the routines file into buttons and, after a "Yes", builds a routine's plans one at a time.
 * The button's coroutine sets AddingVormack, asks the picker for a plan and waits; the picker's
 * CreateVormack clears the flag when that plan is done, which lets the next one start. The
 * picker's loading state spans the whole run and keeps a second run from starting.
 */
#include "vormack/routines/RoutinePicker.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/Waits.h"
#include "model/exercise/ExerciseDatabase.h"
#include "ui/dialogs/Popup.h"
#include "vormack/navigation/VormackToolbar.h"

namespace {

constexpr char SetUpQuestion[] = "Would you like to set up this routine?";

/// The member's elements; none when it is no list.
const Json& JsonList(const Json& object, const char* key)
{
    // Static, because the function returns a reference that must outlive the call.
    static const Json none = Json::array();
    const Json& member = JsonMember(object, key);
    return member.is_array() ? member : none;
}

/// A goal of a template: none when it is no number, and held between 0 and the largest goal that a plan takes.
template <class T>
T JsonNumber(const Json& object, const char* key)
{
    constexpr double LargestGoal = 9999;
    const Json& value = JsonMember(object, key);
    const double number = value.is_number() ? value.get<double>() : 0;
    // The clamp comes before the cast, since converting a double that is too large for an int is
    // undefined. As an int, -5 gives 0, 7.9 gives 7 and 12000 gives 9999.
    return std::isfinite(number) ? T(std::clamp(number, 0.0, LargestGoal)) : T(0);
}

std::vector<ExerciseTemplate> ReadExerciseTemplates(const Json& plan)
{
    std::vector<ExerciseTemplate> templates;
    for (const Json& entry : JsonList(plan, "ExerciseTemplates")) {
        templates.push_back({.BaseExerciseName = JsonText(entry, "BaseExerciseName"),
                             .Increments = JsonNumber<int>(entry, "Increments"),
                             .Sets = JsonNumber<int>(entry, "Sets"),
                             .Reps = JsonNumber<int>(entry, "Reps"),
                             .Weight = JsonNumber<float>(entry, "Weight"),
                             .Distance = JsonNumber<float>(entry, "Distance"),
                             .Minutes = JsonNumber<int>(entry, "Minutes")});
    }
    return templates;
}

/// The plan entry that a template asks for, or null when the library lacks its exercise or the template has no goal.
BaseExercisePtr CloneWithGoals(const ExerciseTemplate& entry)
{
    const BaseExercisePtr exercise =
        ExerciseDatabase::Instance ? ExerciseDatabase::Instance->GetByName(entry.BaseExerciseName) : nullptr;
    if (!exercise)
        return nullptr;
    Log::Error(Log::Model, entry.BaseExerciseName);
    // Increments or reps make it a weight exercise, even if cardio goals are set too. Sets and
    // weight alone do not count as a goal: 3 sets at 50 with all else 0 gives null.
    if (entry.Increments > 0 || entry.Reps > 0)
        return exercise->CloneWeight(entry.Increments, entry.Sets, entry.Reps, entry.Weight);
    if (entry.Distance > 0 || entry.Minutes > 0)
        return exercise->CloneCardio(entry.Distance, entry.Minutes);
    return nullptr;
}

} // namespace

RoutineButton::RoutineButton(RoutinePicker* parent, QString name, QString instructions,
                             std::vector<VormackTemplate> plans)
    : QObject(parent)
    , m_parent(parent)
    , m_routineName(std::move(name))
    , m_routineInstructions(std::move(instructions))
    , m_templates(std::move(plans))
{
}

// Two plans read "2 plans: A, B", and a routine without plans reads "0 plans".
QString RoutineButton::Summary() const
{
    QStringList names;
    for (const VormackTemplate& plan : m_templates)
        names.append(plan.VormackName);
    const QString count = m_templates.size() == 1 ? "1 plan" : QString::number(m_templates.size()) + " plans";
    return names.isEmpty() ? count : count + ": " + names.join(", ");
}

void RoutineButton::TappedRoutine()
{
    if (VormackToolbar::Instance)
        VormackToolbar::Instance->ShowYesNoDialog(SetUpQuestion, {this, &RoutineButton::Response}, m_routineName);
}

void RoutineButton::Response(int answer)
{
    // The loading check refuses a second set-up while one is still running.
    if (answer == Popup::Yes && m_parent && !m_parent->IsLoading())
        CreateVormacks();
}

Routine RoutineButton::CreateVormacks()
{
    RoutinePicker* picker = m_parent;
    picker->SetIsLoading(true);
    // The loop is suspended between plans, so it walks a copy kept in the coroutine's own frame.
    const std::vector<VormackTemplate> plans = m_templates;
    for (const VormackTemplate& plan : plans) {
        // Set before the build starts, because CreateVormack may clear it at once, as it does
        // without a database. Set afterwards, it would hold up the wait until the time limit.
        AddingVormack = true;
        picker->LoadingMessage = "Loading " + plan.VormackName + " in routine...";
        picker->AddVormackBlueprint(plan.VormackName, plan.ExerciseTemplates, this);
        // Each record of the plan waits for the backend at most so long, and only until one has not been taken.
        const double longest = double(plan.ExerciseTemplates.size() + 2) * NewRecordRegistrationSeconds;
        // A plan with 4 exercises has at most 5 records, its own and one for each exercise, and
        // may take 6 registration times. The wait ends early once the flag is cleared.
        co_await Until([this] { return !AddingVormack; }, longest);
        // After a wait that ran out of time the flag is still set.
        AddingVormack = false;
        Log::Error(Log::Model, plan.VormackName + " has been instantiated with all exercises");
    }
    picker->SetIsLoading(false);
    picker->LoadingMessage.clear();
    picker->BackToSelect();
    if (VormackToolbar::Instance)
        VormackToolbar::Instance->ShowMessage(m_routineInstructions, "OK", m_routineName);
}

void RoutinePicker::Awake()
{
    UIState::Awake();
    // A file that cannot be read is passed on as empty text.
    SetRoutines(Files::Read(RoutinesFile).value_or(QByteArray()));
}

void RoutinePicker::SetRoutines(const QByteArray& text)
{
    // The list is emptied first and the old buttons are deleted from the event loop, by which time
    // `changed` has announced the new list.
    for (RoutineButton* routine : std::exchange(m_routines, {}))
        routine->deleteLater();
    const Json routines = ParseJson(text).value_or(Json::object());
    for (const Json& routine : JsonList(routines, "Routines")) {
        std::vector<VormackTemplate> plans;
        for (const Json& plan : JsonList(routine, "VormackTemplates"))
            plans.push_back({JsonText(plan, "VormackName"), ReadExerciseTemplates(plan)});
        // The picker is the QObject parent and so owns the button.
        m_routines.append(new RoutineButton(this, JsonText(routine, "RoutineName"),
                                            JsonText(routine, "RoutineInstructions"), std::move(plans)));
    }
    emit changed();
}

void RoutinePicker::AddVormackBlueprint(const QString& name, const std::vector<ExerciseTemplate>& exerciseTemplates,
                                        RoutineButton* button)
{
    Log::Error(Log::Model, "Creating... " + name);
    // CreateVormack finds the flag to clear through this one pointer, so plans must be built one
    // after another.
    m_OriginalButton = button;
    CreateVormack(name, exerciseTemplates);
}

// The arguments are taken by value, because the coroutine can outlive the caller's references.
Routine RoutinePicker::CreateVormack(QString name, std::vector<ExerciseTemplate> templates)
{
    ExerciseDatabase* database = ExerciseDatabase::Instance;
    if (!database) {
        if (m_OriginalButton)
            m_OriginalButton->AddingVormack = false;
        co_return;
    }
    auto plan = std::make_shared<VormackBlueprint>();
    plan->SetName(name);
    database->AddVormack(plan);
    co_await RegisterNewRecord(this, plan, m_registrationSeconds);
    // After one record that was not registered, the following ones are given a wait of 0 seconds.
    if (!plan->Registered())
        m_registrationSeconds = 0;

    for (const ExerciseTemplate& entry : templates) {
        const BaseExercisePtr clone = CloneWithGoals(entry);
        // A template that yields no entry is left out, and the plan goes on with the others.
        if (!clone)
            continue;
        auto blueprint = std::make_shared<ExerciseBlueprint>(*clone);
        co_await RegisterNewRecord(this, blueprint, m_registrationSeconds);
        if (!blueprint->Registered())
            m_registrationSeconds = 0;
        plan->Exercises.push_back(blueprint);
    }
    // Runs after the loop, when every entry has had its turn at registration and is in the list.
    plan->SaveAllBlueprintIDs();
    // Cleared last, since it lets the button go on to the next plan.
    if (m_OriginalButton)
        m_OriginalButton->AddingVormack = false;
}

void RoutinePicker::BackToSelect()
{
    if (VormackToolbar::Instance)
        VormackToolbar::Instance->PushVormackSelect();
}
