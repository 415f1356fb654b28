#pragma once

#include "backend/records/SaveableManager.h"
#include "model/exercise/ExerciseInstance.h"

/// Holds every exercise-shaped record in one table (the library, the user's own exercises, plan entries and performed
/// exercises), the plans beside them, and the categories and groups seen.
class ExerciseDatabase : public SaveableManager<BaseExercise> {
public:
    /// The plans.
    class VormackManager : public SaveableManager<VormackBlueprint> {
    public:
        /// The plans come with the exercises, in `ExerciseDatabase::LoadAllFromServer(true)`.
        void LoadAllFromServer() override {}
    };

    static inline QPointer<ExerciseDatabase> Instance;
    /// Where the library packed with the app lies among the resources.
    static constexpr char ResourcesFolder[] = "exercises";

    ExerciseDatabase();

    /// The library's folder, or the packed library when it holds nothing; then the other classes and the plans.
    void LoadAllFromDisk(const QString& alternateClassName = {}) override;
    /// Nothing: the exercises load when the plans are first shown.
    void LoadAllFromServer() override {}
    /// The public library, then the account's own records and plans.
    void LoadAllFromServer(bool loadNow);

    /// A library record is only indexed: the app never makes one on the backend.
    void AddObject(Ptr exercise) override;
    /// Also forgets the categories and groups of the exercises it held.
    void ClearAllLocalData() override;
    /// In the table or among the plans.
    bool HasObject(const QString& id) const;
    BaseExercisePtr GetBase(const QString& id) const { return GetObject(id); }
    /// Null for a record of another class.
    ExerciseBlueprintPtr GetBlueprint(const QString& id) const;
    ExerciseInstancePtr GetInstance(const QString& id) const;
    /// The first of the table, of any class.
    BaseExercisePtr GetByName(const QString& name) const;
    /// The library's and the user's own, deleted ones too, by name.
    std::vector<BaseExercisePtr> Exercises() const;
    /// Deleted ones too.
    std::vector<CustomExercisePtr> CustomExercises() const;
    std::vector<ExerciseInstancePtr> ExerciseInstances() const;
    std::vector<ExerciseBlueprintPtr> ExerciseBlueprints() const;
    /// Leaves the backend's copies.
    void DeleteAllExerciseInstancesLocally();
    void DeleteAllExerciseBlueprintsLocally();

    /// Sorted, each once.
    QStringList Categories;
    QStringList Groups;
    /// Made empty; nothing fills it.
    std::vector<BaseExercisePtr> Basics;

    std::vector<VormackBlueprintPtr> Vormacks() const;
    /// The first plan for an empty id.
    VormackBlueprintPtr GetVormack(const QString& id) const;
    void AddVormack(const VormackBlueprintPtr& plan);
    /// With its entries.
    void DeleteVormack(const QString& uniqueID);
    void DeleteAllVormacksLocally();
    VormackManager& Plans() const { return *m_vormackManager; }

protected:
    void Awake() override;

private:
    template <class T>
    std::vector<std::shared_ptr<T>> OfClass() const;
    static void AddSorted(QStringList& list, const QString& text);

    QPointer<VormackManager> m_vormackManager;
};
