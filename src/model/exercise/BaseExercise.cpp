/*
 * Implements the exercise record, its detached copies and the two subclasses that keep goals in
 * their fields. A copy is made by writing the exercise to text and reading it back, then pointing
 * it at its source by unique id; from then on its texts and flags are read through the database,
 * and its own fields serve only when that lookup fails. The icon is found from the same texts, so
 * it is looked up again when the record is read anew or its registration completes, and the
 * listeners are told.
 */
#include "model/exercise/BaseExercise.h"

#include "backend/services/IconManager.h"
#include "base/Log.h"
#include "base/Text.h"
#include "model/diary/BinaryNode.h"
#include "model/exercise/ExerciseDatabase.h"

#include <QFileInfo>

BaseExercise::BaseExercise()
{
    SetDisplayName({});
    SetCategory({});
    SetPriorityIcon({});
    SetUseDistance(true);
    SetUsesBodyWeight(false);
}

// Looks the parent up at each call, so a copy follows later edits of its source. The plain pointer
// lives only as long as the database holds the record: use it at once and do not keep it.
const BaseExercise* BaseExercise::Parent() const
{
    if (m_parentServerID.isEmpty() || !ExerciseDatabase::Instance)
        return nullptr;
    const BaseExercise* parent = ExerciseDatabase::Instance->GetBase(m_parentServerID).get();
    // A copy has the same unique id as its parent, so if the database held the copy itself, the
    // lookup would return this object and the getters would call themselves without end.
    return parent == this ? nullptr : parent;
}

// While the parent is found, a name set on the copy is stored but not seen. The other getters that
// go through Parent behave alike.
QString BaseExercise::DisplayName() const
{
    const BaseExercise* parent = Parent();
    return parent ? parent->DisplayName() : Get<QString>(QStringLiteral("DisplayName"));
}

QString BaseExercise::Category() const
{
    const BaseExercise* parent = Parent();
    return parent ? parent->Category() : Get<QString>(QStringLiteral("Category"));
}

bool BaseExercise::UseDistance() const
{
    const BaseExercise* parent = Parent();
    return parent ? parent->UseDistance() : Get<bool>(QStringLiteral("UseDistance"), true);
}

bool BaseExercise::UsesBodyWeight() const
{
    const BaseExercise* parent = Parent();
    return parent ? parent->UsesBodyWeight() : Get<bool>(QStringLiteral("UsesBodyWeight"), false);
}

QString BaseExercise::Group() const
{
    const BaseExercise* parent = Parent();
    return parent ? parent->Group() : Get<QString>(QStringLiteral("Group"));
}

QString BaseExercise::Description() const
{
    const BaseExercise* parent = Parent();
    return parent ? parent->Description() : Get<QString>(QStringLiteral("Description"));
}

namespace {

// Turns a name into the form of an icon name: "Bench Press" becomes "benchpress".
QString Squeezed(const QString& name)
{
    QString squeezed = name.toLower();
    squeezed.removeIf([](QChar c) { return c.isSpace(); });
    return squeezed;
}

} // namespace

void BaseExercise::LoadIcon()
{
    const IconManager* icons = IconManager::Instance;
    if (!icons)
        return;
    Sprite icon;
    // The first name that the icon manager knows wins. The priority icon is only put in lower
    // case, so spaces in it count, while the name and the group lose theirs.
    for (const QString& name :
         {PriorityIcon().toLower(), Squeezed(DisplayName()), Squeezed(Group()), QString("jumping")})
        if (icons->GetSpriteByName(name, icon))
            break;
    m_icon = icon;
    if (m_icon.IsNull())
        return;
    std::erase_if(m_listeners, [](const auto& listener) { return !listener.first; });
    // Runs over a copy of the list, because a call may add listeners through OnUpdated and so move
    // the vector. The receiver is tested again, since an earlier call may have destroyed it.
    for (const auto& listener : std::vector(m_listeners))
        if (listener.first)
            listener.second(*this);
}

Sprite BaseExercise::GetSprite()
{
    if (m_icon.IsNull())
        LoadIcon();
    // The fallback below is returned but not kept in m_icon, so the next read tries LoadIcon
    // again.
    if (!m_icon.IsNull() || !IconManager::Instance)
        return m_icon;
    return IconManager::Instance->GetSpriteByName(QStringLiteral("jumping"));
}

void BaseExercise::OnUpdated(const QObject* receiver, std::function<void(BaseExercise&)> call)
{
    m_listeners.emplace_back(receiver, std::move(call));
}

QString BaseExercise::Serialize() const
{
    if (Group().isEmpty())
        Log::Error(Log::Model, DisplayName() + " has an empty group!!!");
    BinaryNode form = BinaryNode::Object();
    // Values come from the getters, so a copy of a copy carries the parent's texts. Goals,
    // Description and UsesBodyWeight are not in the form; a copy reads the last two from its
    // parent. The keys must stay letter for letter the same as in DeSerialize, "Cateogry"
    // included.
    form.Set("ID", UniqueID());
    form.Set("InstanceID", InstanceID);
    form.Set("DisplayName", DisplayName());
    form.Set("Cateogry", Category());
    form.Set("UseDistance", UseDistance());
    form.Set("Group", Group());
    form.Set("BasicExercise", BasicExercise());
    return form.ToBase64();
}

BaseExercisePtr BaseExercise::DeSerialize(const QString& text)
{
    auto exercise = std::make_shared<BaseExercise>();
    const std::optional<BinaryNode> form = BinaryNode::FromBase64(text);
    if (!form || !form->IsObject()) {
        Log::Error(Log::Model, text.left(200) + " RETURNED A NULL EXERCISE!!");
        return exercise;
    }
    const BinaryNode& node = *form;
    // Without an id in the text the new exercise keeps the one it has.
    if (const QString id = node[u"ID"].AsText(); !id.isEmpty())
        exercise->SetUniqueID(id);
    exercise->InstanceID = node[u"InstanceID"].AsInt();
    exercise->SetDisplayName(node[u"DisplayName"].AsText());
    exercise->SetCategory(node[u"Cateogry"].AsText());
    exercise->SetUseDistance(node[u"UseDistance"].AsBool());
    exercise->SetBasicExercise(node[u"BasicExercise"].AsBool());
    exercise->SetGroup(node[u"Group"].AsText());
    if (exercise->Group().isEmpty())
        Log::Error(Log::Model, exercise->DisplayName() + " had an empty group!!");
    // An exercise measured by time has no distance to reach.
    if (!exercise->UseDistance() && exercise->GoalDistance() == 1)
        exercise->SetGoalDistance(0);
    return exercise;
}

// The result is a plain BaseExercise even when the source is a subclass, and it starts with the
// default goals, not those of the source. The parent is set last, so DeSerialize works on the
// fields just read.
BaseExercisePtr BaseExercise::Copy() const
{
    BaseExercisePtr copy = DeSerialize(Serialize());
    copy->m_parentServerID = UniqueID();
    return copy;
}

BaseExercisePtr BaseExercise::Clone() const
{
    return Copy();
}

BaseExercisePtr BaseExercise::CloneWeight(int increment, int sets, int reps, float weight) const
{
    BaseExercisePtr copy = Copy();
    copy->GoalIncrement = increment;
    copy->SetGoalSets(sets);
    copy->SetGoalReps(reps);
    // A weight of 0 or less leaves the default: CloneWeight(5, 3, 8, 0) gives 3 sets of 8 at 45
    // pounds.
    if (weight > 0)
        copy->SetGoalWeight(weight);
    return copy;
}

BaseExercisePtr BaseExercise::CloneCardio(float distance) const
{
    BaseExercisePtr copy = Copy();
    copy->SetGoalDistance(distance);
    return copy;
}

BaseExercisePtr BaseExercise::CloneCardio(int minutes) const
{
    BaseExercisePtr copy = Copy();
    copy->SetGoalMinutes(float(minutes));
    return copy;
}

BaseExercisePtr BaseExercise::CloneCardio(float distance, int minutes) const
{
    BaseExercisePtr copy = Copy();
    copy->SetGoalDistance(distance);
    copy->SetGoalMinutes(float(minutes));
    return copy;
}

int BaseExercise::CompareTo(const BaseExercise* other) const
{
    if (!other || DisplayName().isEmpty())
        return -1;
    return CompareText(DisplayName(), other->DisplayName());
}

int BaseExercise::Compare(const BaseExercise& x, const BaseExercise& y)
{
    return CompareText(x.DisplayName(), y.DisplayName());
}

void BaseExercise::Register(NetworkCallback callback)
{
    // Library records that were packed with the app would otherwise come back as new public objects.
    if (IsLibraryExercise() && KnownServerID().isEmpty())
        return;
    SaveableSyncObject::Register(std::move(callback));
}

void BaseExercise::NotifyRegistrationComplete(SyncOutcome outcome)
{
    SaveableSyncObject::NotifyRegistrationComplete(outcome);
    LoadIcon();
}

void BaseExercise::LoadFields(FieldMap fields)
{
    SaveableSyncObject::LoadFields(std::move(fields));
    // A record read again may have another name or group, and with it another icon.
    if (!m_icon.IsNull())
        LoadIcon();
}

void BaseExercise::SaveIfNew()
{
    if (!QFileInfo(SavePath()).isFile())
        SetDirty(true);
}

ExerciseType ExerciseTypeOf(const BaseExercise* exercise)
{
    if (!exercise)
        return ExerciseType::NON;
    // Cardio is tested first, so the body-weight flag has no say in a cardio exercise.
    if (exercise->Category() == "Cardio")
        return ExerciseType::Cardio;
    return exercise->UsesBodyWeight() ? ExerciseType::BodyWeight : ExerciseType::Strenght;
}

void StoredGoalsExercise::StoreGoalDefaults()
{
    StoreGoals(GoalSets(), GoalReps(), GoalWeight(), GoalDistance(), GoalMinutes(), GoalIntensity());
}

void StoredGoalsExercise::StoreGoals(int sets, int reps, float weight, float distance, float minutes, float intensity)
{
    SetGoalSets(sets);
    SetGoalReps(reps);
    SetGoalWeight(weight);
    SetGoalDistance(distance);
    SetGoalMinutes(minutes);
    SetGoalIntensity(intensity);
}

void StoredGoalsExercise::StoreGoalsOf(const BaseExercise& source)
{
    StoreGoals(source.GoalSets(), source.GoalReps(), source.GoalWeight(), source.GoalDistance(), source.GoalMinutes(),
               source.GoalIntensity());
}

CustomExercise::CustomExercise()
{
    PublicRead = PublicWrite = false;
    // In this constructor's body the overrides of StoredGoalsExercise already apply, so the
    // virtual setters write fields and not the members of BaseExercise.
    StoreGoalDefaults();
    SetIsDeleted(IsDeleted());
}

CustomExercise::CustomExercise(const QString& name, const QString& category, bool useDistance, bool usesBodyWeight,
                               int sets, int reps, float weight, float distance, float minutes, float intensity,
                               const QString& description, const QString& iconName)
{
    PublicRead = PublicWrite = false;
    SetDisplayName(name);
    SetCategory(category);
    SetUseDistance(useDistance);
    SetUsesBodyWeight(usesBodyWeight);
    StoreGoals(sets, reps, weight, distance, minutes, intensity);
    SetDescription(description);
    // The group doubles as an icon name in LoadIcon, which is why the chosen icon is stored there.
    SetGroup(iconName);
    SetIsDeleted(false);
}

// NON changes nothing. Cardio leaves the body-weight flag as it was, which ExerciseTypeOf does not
// look at for that category.
void CustomExercise::SetExerciseType(ExerciseType type)
{
    if (type == ExerciseType::Cardio) {
        SetCategory("Cardio");
    } else if (type != ExerciseType::NON) {
        SetCategory("RepsAndSets");
        SetUsesBodyWeight(type == ExerciseType::BodyWeight);
    }
}
