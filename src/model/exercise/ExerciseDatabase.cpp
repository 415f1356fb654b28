/*
 * Holds library exercises, custom exercises, plan entries and performed exercises in one table,
 * told apart by their exact class, and hands the plans themselves to a separate manager. Plan
 * entries are read at the start and before the plans that refer to them; performed and custom
 * exercises are read later, so a query that needs them opens those files first. The category and
 * group lists grow as exercises are added. Plan calls are passed on to the plan manager, and
 * deleting a plan also clears it as the user's current one.
 */
#include "model/exercise/ExerciseDatabase.h"

#include "base/Text.h"
#include "model/user/LocalUser.h"

ExerciseDatabase::ExerciseDatabase()
{
    HoldsSubclass<ExerciseBlueprint>();
    HoldsSubclass<ExerciseInstance>();
    HoldsSubclass<CustomExercise>();
    DefaultResourcesFolder = ResourcesFolder;
}

void ExerciseDatabase::Awake()
{
    // An object that does not get the instance stops here and creates no plan manager.
    if (!ClaimInstance(Instance, this))
        return;
    SaveableManager::Awake();
    // After the database in the managers' registry, which loads them in that order.
    m_vormackManager = Create<VormackManager>(this);
}

void ExerciseDatabase::LoadAllFromDisk(const QString& /*alternateClassName*/)
{
    SaveableManager::LoadAllFromDisk();
    LoadAllSubClassFromDisk<ExerciseBlueprint>();
    // Years of performed exercises are for the history and the reports, which open later than the plans. The user's
    // own exercises follow them, as they always have.
    LoadAllSubClassLater<ExerciseInstance>();
    LoadAllSubClassLater<CustomExercise>();
    // The plans come after their entries, because GetBlueprint looks only at what the table holds
    // and RestoreExerciseBlueprints passes over an entry that is not there.
    if (m_vormackManager)
        m_vormackManager->LoadAllFromDisk();
}

void ExerciseDatabase::LoadAllFromServer(bool loadNow)
{
    // Without loadNow nothing is fetched, the plans included.
    if (!loadNow)
        return;
    LoadClassFromServer(true);
    LoadAllSubclassFromServer<ExerciseBlueprint>(false);
    LoadAllSubclassFromServer<ExerciseInstance>(false);
    LoadAllSubclassFromServer<CustomExercise>(false);
    if (m_vormackManager)
        m_vormackManager->LoadClassFromServer(false);
}

void ExerciseDatabase::AddObject(Ptr exercise)
{
    if (!exercise)
        return;
    // Library exercises take the local path, and the user's own records the manager's full one.
    // Both kinds feed the two lists below, which are not reduced when an exercise is removed or
    // changes its group.
    if (exercise->IsLibraryExercise())
        AddObjectLocal(exercise);
    else
        SaveableManager::AddObject(exercise);
    AddSorted(Categories, exercise->Category());
    AddSorted(Groups, exercise->Group());
}

void ExerciseDatabase::ClearAllLocalData()
{
    SaveableManager::ClearAllLocalData();
    Categories.clear();
    Groups.clear();
}

void ExerciseDatabase::AddSorted(QStringList& list, const QString& text)
{
    // The comparison is exact: "Legs" and "legs" are two items, and an empty text is an item as
    // well.
    if (list.contains(text))
        return;
    list.append(text);
    std::ranges::sort(list, TextLess());
}

// An id counts as known when it belongs to a plan too, not just to an exercise.
bool ExerciseDatabase::HasObject(const QString& id) const
{
    return SaveableManager::HasObject(id) || (m_vormackManager && m_vormackManager->HasObject(id));
}

// Takes the exact class and not its subclasses: asking for BaseExercise would leave out custom
// exercises. The exact match is also what makes the static cast valid. The result follows the
// table's order.
template <class T>
std::vector<std::shared_ptr<T>> ExerciseDatabase::OfClass() const
{
    OpenLaterFiles();
    std::vector<std::shared_ptr<T>> records;
    for (const auto& entry : m_uidTable)
        if (typeid(*entry.second) == typeid(T))
            records.push_back(std::static_pointer_cast<T>(entry.second));
    return records;
}

ExerciseBlueprintPtr ExerciseDatabase::GetBlueprint(const QString& id) const
{
    // The plans' entries are read at the start.
    const SaveablePtr record = m_uidTable.Get(id);
    return record && typeid(*record) == typeid(ExerciseBlueprint) ? std::static_pointer_cast<ExerciseBlueprint>(record)
                                                                  : nullptr;
}

ExerciseInstancePtr ExerciseDatabase::GetInstance(const QString& id) const
{
    // Performed exercises are loaded later than plan entries, so this goes through Held and not
    // straight to the table as GetBlueprint does.
    const SaveablePtr record = Held(id);
    return record && typeid(*record) == typeid(ExerciseInstance) ? std::static_pointer_cast<ExerciseInstance>(record)
                                                                 : nullptr;
}

BaseExercisePtr ExerciseDatabase::GetByName(const QString& name) const
{
    // What is still on the disk would come after all that is held, so a match among these is the first anyway.
    for (bool opened = false;; opened = true) {
        // Records of every class are compared, so a plan entry or performed exercise of that name
        // can be the match. The first round looks at what is held; only a miss opens the later
        // files and starts a second round, after which the answer is null.
        for (const auto& entry : m_uidTable)
            if (const Ptr exercise = Cast(entry.second); exercise->DisplayName() == name)
                return exercise;
        if (opened)
            return nullptr;
        OpenLaterFiles();
    }
}

// Library and custom exercises by name, including custom ones that are marked as deleted.
std::vector<BaseExercisePtr> ExerciseDatabase::Exercises() const
{
    // The table holds every performed exercise of the diary besides them: it is read in place, not copied.
    OpenLaterFiles();
    std::vector<BaseExercisePtr> exercises;
    for (const auto& entry : m_uidTable)
        if (const SaveableSyncObject& record = *entry.second;
            typeid(record) == typeid(BaseExercise) || typeid(record) == typeid(CustomExercise))
            exercises.push_back(Cast(entry.second));
    // Exercises of equal name keep their table order.
    std::ranges::stable_sort(exercises, [](const BaseExercisePtr& x, const BaseExercisePtr& y) {
        return BaseExercise::Compare(*x, *y) < 0;
    });
    return exercises;
}

std::vector<CustomExercisePtr> ExerciseDatabase::CustomExercises() const
{
    return OfClass<CustomExercise>();
}

std::vector<ExerciseInstancePtr> ExerciseDatabase::ExerciseInstances() const
{
    return OfClass<ExerciseInstance>();
}

std::vector<ExerciseBlueprintPtr> ExerciseDatabase::ExerciseBlueprints() const
{
    return OfClass<ExerciseBlueprint>();
}

void ExerciseDatabase::DeleteAllExerciseInstancesLocally()
{
    // The list is a separate vector that shares ownership of the records, so removing them from
    // the table does not disturb the loop. Building it opens the later files, so performed
    // exercises not yet read are removed as well.
    for (const ExerciseInstancePtr& instance : ExerciseInstances())
        RemoveObjectLocally(instance);
}

void ExerciseDatabase::DeleteAllExerciseBlueprintsLocally()
{
    for (const ExerciseBlueprintPtr& entry : ExerciseBlueprints())
        RemoveObjectLocally(entry);
}

std::vector<VormackBlueprintPtr> ExerciseDatabase::Vormacks() const
{
    return m_vormackManager ? m_vormackManager->GetAll() : std::vector<VormackBlueprintPtr>();
}

VormackBlueprintPtr ExerciseDatabase::GetVormack(const QString& id) const
{
    if (!m_vormackManager)
        return nullptr;
    if (VormackBlueprintPtr plan = m_vormackManager->GetObject(id))
        return plan;
    const std::vector<VormackBlueprintPtr> plans = Vormacks();
    // An empty id stands for the first plan, if there is one; an id that is not found gives null.
    return id.isEmpty() && !plans.empty() ? plans.front() : nullptr;
}

void ExerciseDatabase::AddVormack(const VormackBlueprintPtr& plan)
{
    if (m_vormackManager && plan)
        m_vormackManager->AddObject(plan);
}

void ExerciseDatabase::DeleteVormack(const QString& uniqueID)
{
    // This pointer keeps the plan alive while the user's reference and the manager's are given up.
    const VormackBlueprintPtr plan = m_vormackManager ? m_vormackManager->GetObject(uniqueID) : nullptr;
    if (!plan)
        return;
    // The user lets go of the plan before it is deleted, so that CurrentVormack does not go on
    // naming a deleted plan. Another current plan is left alone.
    if (LocalUser* user = LocalUser::Instance; user && user->CurrentVormack == plan)
        user->CurrentVormack = nullptr;
    m_vormackManager->DeleteObject(plan);
}

void ExerciseDatabase::DeleteAllVormacksLocally()
{
    if (m_vormackManager)
        m_vormackManager->ClearAllLocalData();
    if (LocalUser::Instance)
        LocalUser::Instance->CurrentVormack = nullptr;
}
