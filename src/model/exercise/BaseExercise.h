#pragma once

#include "backend/records/SaveableSyncObject.h"
#include "backend/services/Sprite.h"

#include <QPointer>

/// An exercise: one record class for the library's exercises, the user's own, the entries of plans and the exercises
/// as performed, all kept in the one table of `ExerciseDatabase`.
///
/// A copy made by `Clone` reads its texts and flags from the exercise that it was made from.
class BaseExercise : public SaveableSyncObject {
public:
    RECORD_CLASS("BaseExercise")

    BaseExercise();

    // Through the parent, while there is one.
    QString DisplayName() const;
    void SetDisplayName(const QString& name) { Set(QStringLiteral("DisplayName"), name); }
    /// Exactly "Cardio" marks a cardio exercise.
    QString Category() const;
    void SetCategory(const QString& category) { Set(QStringLiteral("Category"), category); }
    /// A cardio exercise measured by distance rather than by time.
    bool UseDistance() const;
    void SetUseDistance(bool use) { Set(QStringLiteral("UseDistance"), use); }
    /// Sets and repetitions without a lifted weight.
    bool UsesBodyWeight() const;
    void SetUsesBodyWeight(bool uses) { Set(QStringLiteral("UsesBodyWeight"), uses); }
    /// Also the name of the icon.
    QString Group() const;
    void SetGroup(const QString& group) { Set(QStringLiteral("Group"), group); }
    QString Description() const;
    void SetDescription(const QString& text) { Set(QStringLiteral("Description"), text); }
    // Always the exercise's own.
    RECORD_PROPERTY(QString, PriorityIcon, {})
    RECORD_PROPERTY(bool, BasicExercise, false)

    QString ID() const { return UniqueID(); }

    // The goals that the exercise hands to a new plan entry. Here they last for the run only; the user's own exercises
    // and the plan entries keep them in their fields under the same names.
    virtual int GoalSets() const { return m_goalSets; }
    virtual void SetGoalSets(int sets) { m_goalSets = sets; }
    virtual int GoalReps() const { return m_goalReps; }
    virtual void SetGoalReps(int reps) { m_goalReps = reps; }
    /// Pounds.
    virtual float GoalWeight() const { return m_goalWeight; }
    virtual void SetGoalWeight(float pounds) { m_goalWeight = pounds; }
    /// Miles.
    virtual float GoalDistance() const { return m_goalDistance; }
    virtual void SetGoalDistance(float miles) { m_goalDistance = miles; }
    virtual float GoalMinutes() const { return m_goalMinutes; }
    virtual void SetGoalMinutes(float minutes) { m_goalMinutes = minutes; }
    virtual float GoalIntensity() const { return m_goalIntensity; }
    virtual void SetGoalIntensity(float intensity) { m_goalIntensity = intensity; }

    /// Carried from exercise to plan entry to performed exercise, and through the stored form.
    int InstanceID = -1;
    /// The progression step of a copy made for a ready-made routine.
    int GoalIncrement = 5;

    /// The icon; the first read looks it up.
    Sprite GetSprite();
    /// Looks the icon up and keeps it: the priority icon, the squeezed name, the squeezed group, then "jumping".
    void LoadIcon();
    /// The call runs, for as long as the receiver lives, whenever `LoadIcon` has kept an icon.
    void OnUpdated(const QObject* receiver, std::function<void(BaseExercise&)> call);

    /// The compact text form in which an exercise is copied.
    QString Serialize() const;
    /// A blank exercise when the text is not such a form.
    static std::shared_ptr<BaseExercise> DeSerialize(const QString& text);
    /// A copy with the same `UniqueID`, whose parent is this exercise. Never stored, and never in the database.
    std::shared_ptr<BaseExercise> Clone() const;
    /// The weight only when above 0.
    std::shared_ptr<BaseExercise> CloneWeight(int increment, int sets, int reps, float weight) const;
    std::shared_ptr<BaseExercise> CloneCardio(float distance) const;
    std::shared_ptr<BaseExercise> CloneCardio(int minutes) const;
    std::shared_ptr<BaseExercise> CloneCardio(float distance, int minutes) const;

    /// The same `UniqueID`, whatever the two classes.
    bool Equals(const BaseExercise& other) const { return UniqueID() == other.UniqueID(); }
    size_t GetHashCode() const { return qHash(UniqueID()); }
    /// By `DisplayName` in the device's order; -1 when either is missing.
    int CompareTo(const BaseExercise* other) const;
    static int Compare(const BaseExercise& x, const BaseExercise& y);
    /// The order in which exercises are sorted.
    static bool Less(const std::shared_ptr<BaseExercise>& x, const std::shared_ptr<BaseExercise>& y)
    {
        return x && x->CompareTo(y.get()) < 0;
    }

    /// A library exercise is never made on the backend by the app: only one that is already there is fetched.
    void Register(NetworkCallback callback = {}) override;
    void NotifyRegistrationComplete(SyncOutcome outcome) override;
    void LoadFields(FieldMap fields) override;

    /// Marks a record dirty that has never been written, so that a plan or session never lists an id without a record.
    void SaveIfNew();

    /// Whether the record is a library exercise, not one of the subclasses.
    bool IsLibraryExercise() const { return typeid(*this) == typeid(BaseExercise); }

protected:
    /// The unique id of the exercise that a copy reads its texts from; empty for every stored record.
    QString m_parentServerID;

private:
    /// The parent, when there is one and the database holds it.
    const BaseExercise* Parent() const;
    std::shared_ptr<BaseExercise> Copy() const;

    int m_goalSets = 3;
    int m_goalReps = 5;
    float m_goalWeight = 45;
    float m_goalDistance = 1;
    float m_goalMinutes = 10;
    float m_goalIntensity = 1;
    Sprite m_icon;
    std::vector<std::pair<QPointer<const QObject>, std::function<void(BaseExercise&)>>> m_listeners;
};

using BaseExercisePtr = std::shared_ptr<BaseExercise>;

/// The kind of an exercise of the user's own, and of any exercise by its fields.
enum class ExerciseType { Cardio = 0, BodyWeight = 1, Strenght = 2, NON = 999 };

/// `NON` for none.
ExerciseType ExerciseTypeOf(const BaseExercise* exercise);

/// An exercise whose goals are stored with it, where a library exercise only holds them while the app runs: the user's
/// own exercises and the entries of plans.
class StoredGoalsExercise : public BaseExercise {
public:
    int GoalSets() const override { return Get<int>(QStringLiteral("GoalSets"), 3); }
    void SetGoalSets(int sets) override { Set(QStringLiteral("GoalSets"), sets); }
    int GoalReps() const override { return Get<int>(QStringLiteral("GoalReps"), 5); }
    void SetGoalReps(int reps) override { Set(QStringLiteral("GoalReps"), reps); }
    float GoalWeight() const override { return Get<float>(QStringLiteral("GoalWeight"), 45); }
    void SetGoalWeight(float pounds) override { Set(QStringLiteral("GoalWeight"), pounds); }
    float GoalDistance() const override { return Get<float>(QStringLiteral("GoalDistance"), 1); }
    void SetGoalDistance(float miles) override { Set(QStringLiteral("GoalDistance"), miles); }
    float GoalMinutes() const override { return Get<float>(QStringLiteral("GoalMinutes"), 10); }
    void SetGoalMinutes(float minutes) override { Set(QStringLiteral("GoalMinutes"), minutes); }
    float GoalIntensity() const override { return Get<float>(QStringLiteral("GoalIntensity"), 1); }
    void SetGoalIntensity(float intensity) override { Set(QStringLiteral("GoalIntensity"), intensity); }

protected:
    /// Writes each goal as it reads, so that the record's file holds them all.
    void StoreGoalDefaults();
    void StoreGoals(int sets, int reps, float weight, float distance, float minutes, float intensity);
    void StoreGoalsOf(const BaseExercise& source);
};

/// An exercise that the user made: private to the account, with goals of its own, and never deleted but marked so.
class CustomExercise : public StoredGoalsExercise {
public:
    RECORD_CLASS("CustomExercise")

    CustomExercise();
    CustomExercise(const QString& name, const QString& category, bool useDistance, bool usesBodyWeight, int sets,
                   int reps, float weight, float distance, float minutes, float intensity, const QString& description,
                   const QString& iconName);

    RECORD_PROPERTY(bool, IsDeleted, false)

    /// Writes the category and body-weight flag of the kind.
    void SetExerciseType(ExerciseType type);
};

using CustomExercisePtr = std::shared_ptr<CustomExercise>;
