/*
 * Gives one diary day its behaviour on top of a record of named fields. Food is stored as a list
 * of texts: reads go through `Entries`, which decodes them and keeps the result, while edits
 * rewrite the texts and mark the day dirty. The eaten totals are summed from those entries on each
 * call. Water is split between the day's own field, its fasts and old entries, and the setter
 * stores just the day's share. Pictures are files numbered from a date held in `SaveSystem`.
 */
#include "model/diary/DayLog.h"

#include "backend/account/FitnessUser.h"
#include "backend/services/SaveSystem.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "model/diary/FastLogManager.h"
#include "model/diary/FoodLogManager.h"
#include "model/diary/NutritionGoalManager.h"
#include "model/diary/ProgressPicture.h"
#include "model/food/BaseFood.h"
#include "model/food/QuickFoods.h"
#include "model/user/LocalUser.h"

namespace {

/// Holds cups, whatever its name says.
constexpr char WaterKey[] = "WaterDrankOz";
// `CalorieBalance` takes this figure to mean that the day has no goal of its own, so a day set to
// exactly 2000 follows the user's goal.
constexpr int UnsetCalorieGoal = 2000;

float ToOneDecimal(float grams)
{
    return ParseFloat(FormatNumber(grams, u"####.0", NumberStyle::Invariant)).value_or(0);
}

constexpr char PictureDayOneKey[] = "PictureDayOne";

/// The date that the picture files are numbered from: the diary's first day when the first of them was written. The
/// first day itself moves when day 1 is deleted or an earlier day is added, and the files must stay with their days.
DateTime PictureDayOne()
{
    if (const DateTime fixed = SaveSystem::GetDate(PictureDayOneKey); fixed != DateTime())
        return fixed.CalendarDate();
    return FoodLogManager::Instance ? FoodLogManager::Instance->FirstDay() : DateTime::Today().CalendarDate();
}

} // namespace

DayLog::DayLog()
    : DayLog(Blank())
{
    SetDiet(AppInfo::Current().ProductName);
    Set("NutritionGoalID", QString());
    SetHasPrompted(false);
    SetLogDate(DateTime::Today());
    SetBankRecord(0);
    SetBankReset(false);
    SetSerializedFood({});
    SetLastSavedBy({});
    // The day records the user's weight and goal as they stand at its creation; without a user,
    // neither is set here.
    if (const LocalUser* user = LocalUser::Instance) {
        SetWeightRecord(user->CurrentWeightInLbs());
        SetCalorieGoal(user->CalorieGoal());
    }
    SetVormackID({});
    SetNotes({});
    SetHealthKitCalories(0);
    SetUseHealthKit(true);
}

DayLog::DayLog(DateTime date)
    : DayLog()
{
    SetLogDate(date);
    Log::Debug(Log::Model, "Day created " + date.ToString());
}

DayLogPtr DayLog::FromFile(const QString& path)
{
    // The factory makes a blank record rather than a default one, so today's date and the user's
    // present weight and goal are not filled into a day from the past.
    auto log = std::static_pointer_cast<DayLog>(CreateFromFile(path, [] { return std::make_shared<DayLog>(Blank()); }));
    if (log && ProgressPicture::RemovalsPending())
        log->Picture().RestoreRemoval();
    return log;
}

DateTime DayLog::LogDate() const
{
    const QString key = QStringLiteral("LogDate");
    const FieldValue* stored = SyncData().Find(key);
    const DateTime* date = stored ? stored->If<DateTime>() : nullptr;
    // Falls back to `Get`, with today as the default, when the field is absent or not held as a
    // date. Cutting to the calendar date drops whatever time was stored with it.
    return (date ? *date : Get(key, DateTime::Today().CalendarDate())).CalendarDate();
}

int DayLog::Day() const
{
    return FoodLogManager::Instance ? FoodLogManager::Instance->DayNumber(LogDate()) : 1;
}

bool DayLog::LastSavedByMe() const
{
    return LastSavedBy() == FitnessUser::DeviceID();
}

bool DayLog::HasShownCompletionBadge() const
{
    // Kept under the day's number, such as `12HasShownCompletionBadge`, and not in the record, so
    // the flag belongs to the number rather than the date.
    return SaveSystem::GetBool(QString::number(Day()) + "HasShownCompletionBadge");
}

void DayLog::SetHasShownCompletionBadge(bool shown)
{
    SaveSystem::SetBool(QString::number(Day()) + "HasShownCompletionBadge", shown);
}

QString DayLog::NutritionGoalID() const
{
    return Get<QString>(QStringLiteral("NutritionGoalID"));
}

void DayLog::SetNutritionGoalID(const QString& id)
{
    // Setting the same goal again must not overwrite a calorie goal that was changed on the day
    // since.
    if (id == NutritionGoalID())
        return;
    Set("NutritionGoalID", id);
    if (const auto goal = NutritionGoal())
        SetCalorieGoal(goal->CalorieGoal());
}

std::shared_ptr<NutritionGoal> DayLog::NutritionGoal() const
{
    return NutritionGoalManager::Instance ? NutritionGoalManager::Instance->GetObject(NutritionGoalID()) : nullptr;
}

void DayLog::SetDirty(bool dirty)
{
    SetLastSavedBy(FitnessUser::DeviceID());
    SaveableSyncObject::SetDirty(dirty);
}

const std::vector<EatenFood>& DayLog::Entries() const
{
    // Comparing the stored texts notices a change from whatever source, with no need to reset the
    // cache. The next decoding replaces the entries behind a reference handed out earlier, so
    // whoever needs the old ones must take a copy.
    if (const QStringList texts = SerializedFood(); texts != m_decodedTexts) {
        m_decodedTexts = texts;
        m_entries = EatenFood::DeSerializeAll(texts);
    }
    return m_entries;
}

void DayLog::EditEntries(const std::function<bool(EatenFood&)>& edit)
{
    // An entry stored without an id gets a new one at every decoding, and the caller knows it by the last.
    const std::vector<EatenFood> known = Entries();
    // Steps along with the stored entries, so `EditStored` must visit them in the order of
    // `Entries`. An edit that returns false drops its entry. The day turns dirty even if no entry
    // changed.
    auto next = known.begin();
    SetSerializedFood(EatenFood::EditStored(SerializedFood(), [&](EatenFood& stored) {
        stored.InstanceID = (next++)->InstanceID;
        return edit(stored);
    }));
    SetDirty(true);
}

void DayLog::AddFood(const EatenFood& entry)
{
    if (QuickFoods::IsWater(entry.FoodID)) {
        SetWaterDrankCups(WaterDrankCups() + entry.Portion);
        return;
    }
    SetSerializedFood(SerializedFood() << entry.Serialize());
    SetDirty(true);
}

void DayLog::UpdateFood(const EatenFood& entry)
{
    Log::Debug(Log::Model, "Looking for ID " + entry.InstanceID);
    EditEntries([&](EatenFood& stored) {
        if (stored.InstanceID == entry.InstanceID)
            stored = entry;
        return true;
    });
}

void DayLog::DeleteFood(const EatenFood& entry)
{
    Log::Debug(Log::Model, "Trying to remove " + entry.InstanceID);
    EditEntries([&](EatenFood& stored) { return stored.InstanceID != entry.InstanceID; });
}

QStringList DayLog::Groups() const
{
    QStringList groups;
    for (const EatenFood& entry : Entries())
        if (!entry.Group.isEmpty() && !groups.contains(entry.Group))
            groups << entry.Group;
    return groups;
}

std::vector<EatenFood> DayLog::GetFoodsInGroup(const QString& group) const
{
    std::vector<EatenFood> entries = Entries();
    std::erase_if(entries, [&](const EatenFood& entry) { return entry.Group != group; });
    return entries;
}

void DayLog::RemoveFoodsInGroup(const QString& group)
{
    // An empty name would remove the entries that have no group.
    EditEntries([&](EatenFood& stored) { return stored.Group != group; });
}

void DayLog::ExpandToggleGroup(const QString& group)
{
    EditEntries([&](EatenFood& stored) {
        if (stored.Group == group)
            stored.SetExpanded(!stored.Expanded());
        return true;
    });
}

int DayLog::GroupInstanceCount(const QString& text) const
{
    return int(std::ranges::count_if(Entries(), [&](const EatenFood& entry) { return entry.Group.endsWith(text); }));
}

QString DayLog::NextGroup(const QString& mealID) const
{
    // The count is of entries, not groups, so it is only a starting point. With a single entry
    // left, in `2:lunch`, the search starts at 2, finds it taken and returns `3:lunch`.
    const QStringList taken = Groups();
    for (int number = GroupInstanceCount(mealID) + 1;; ++number)
        if (const QString group = QString::number(number) + u':' + mealID; !taken.contains(group))
            return group;
}

float DayLog::Total(const std::function<float(const BaseFood&)>& perServing) const
{
    float total = 0;
    for (const EatenFood& entry : Entries())
        if (const auto food = entry.Food())
            total += perServing(*food) * entry.Portion;
    return total;
}

int DayLog::CaloriesEaten() const
{
    // Rounded once, after summing: two half portions of a 125-calorie food give 125, where
    // rounding each 62.5 first could give 126.
    return RoundToInt(Total([](const BaseFood& food) { return float(food.Calories()); }));
}

float DayLog::CarbsEaten() const
{
    return ToOneDecimal(Total(&BaseFood::NetCarbs));
}

float DayLog::FatEaten() const
{
    return ToOneDecimal(Total(&BaseFood::Fat));
}

float DayLog::ProteinEaten() const
{
    return ToOneDecimal(Total(&BaseFood::Protein));
}

// Walks the entries and looks up each food once, where calling the four single figures would do it
// four times.
DayLog::Eaten DayLog::EatenTotals() const
{
    // Each sum takes the same terms in the same order as its own figure's walk, so the two agree to the bit.
    float calories = 0;
    float carbs = 0;
    float fat = 0;
    float protein = 0;
    for (const EatenFood& entry : Entries())
        if (const auto food = entry.Food()) {
            calories += float(food->Calories()) * entry.Portion;
            carbs += food->NetCarbs() * entry.Portion;
            fat += food->Fat() * entry.Portion;
            protein += food->Protein() * entry.Portion;
        }
    return {RoundToInt(calories), ToOneDecimal(carbs), ToOneDecimal(fat), ToOneDecimal(protein)};
}

float DayLog::FiberEaten() const
{
    return Total(&BaseFood::Fiber);
}

int DayLog::CaloriesBurned()
{
    const LocalUser* user = LocalUser::Instance;
    // Returns before the stored field is touched, so an earlier figure stays in the record.
    if (!user || (user->UsesVormackImport() && user->UsesHealthKitWithDiets()))
        return 0;
    const int calories = user->CaloriesBurnedByDate(LogDate());
    // Written only when it differs, since a write counts as a change of the fields, which what was worked out of the
    // records then works out again.
    const FieldValue* held = std::as_const(*this).SyncData().Find(QStringLiteral("CaloriesBurned"));
    if (const int* stored = held ? held->If<int>() : nullptr; !stored || *stored != calories)
        Set(QStringLiteral("CaloriesBurned"), calories);
    return calories;
}

int DayLog::CalorieBalance()
{
    int goal = CalorieGoal();
    if ((goal == UnsetCalorieGoal || goal == 0) && LocalUser::Instance)
        goal = LocalUser::Instance->CalorieGoal();
    // With a goal of 1800, 300 burned and 1500 eaten the result is 600. It turns negative once
    // more is eaten than the goal and the burned calories together.
    return TruncateToInt(double(goal) + CaloriesBurned() - CaloriesEaten());
}

/// The water of the day's fasts, and of the entries that early versions made for water.
float DayLog::WaterKeptElsewhere() const
{
    float cups = 0;
    for (const EatenFood& entry : Entries())
        if (QuickFoods::IsWater(entry.FoodID))
            cups += entry.Portion;
    if (FastLogManager::Instance)
        for (const auto& fast : FastLogManager::Instance->FindLogsForDay(LogDate()))
            cups += fast->WaterGlasses();
    return cups;
}

float DayLog::WaterDrankCups() const
{
    return Get<float>(WaterKey) + WaterKeptElsewhere();
}

void DayLog::SetWaterDrankCups(float cups)
{
    // The argument is the whole total, of which only the day's own share is stored. With 3 cups
    // kept elsewhere, setting 5 stores 2; setting 1 stores 0 and still reads back as 3.
    Set(WaterKey, std::max(0.0f, cups - WaterKeptElsewhere()));
    SetDirty(true);
}

CloudFilePtr DayLog::Selfie() const
{
    return Get<CloudFilePtr>("Selfie");
}

ProgressPicture DayLog::Picture() const
{
    // Day one is `1.jpg`; the day before it is `0.jpg` and the one before that `-1.jpg`, since
    // days can be added ahead of the fixed date.
    return {*this, Selfie(), {QString::number((LogDate() - PictureDayOne()).Days() + 1) + ".jpg"}};
}

void DayLog::SetSelfie(const CloudFilePtr& selfie)
{
    Set("Selfie", selfie);
    // The first picture fixes the date, and later calls write the same value back until
    // `DeleteAllPictureFiles` clears it. This method does not call `SetDirty`, so the caller must,
    // as the log line below reminds.
    SaveSystem::SetDate(PictureDayOneKey, PictureDayOne());
    Picture().Replaced();
    if (!Dirty())
        Log::Debug(Log::Model, "DON'T FORGET TO SET DAY LOG TO DIRTY NOW!");
}

bool DayLog::HasSelfie() const
{
    return Picture().Exists();
}

QString DayLog::SelfieKey() const
{
    return ProgressPicture::KeyOf(*this);
}

QImage DayLog::SelfieImage() const
{
    return Picture().Image();
}

Sprite DayLog::SelfieSprite() const
{
    const QImage image = SelfieImage();
    return image.isNull() ? Sprite() : Sprite::FromImage(image);
}

void DayLog::DeletePictureFile()
{
    Picture().DeleteFiles();
}

void DayLog::DeleteAllPictureFiles()
{
    // The pattern also covers zero and negative day numbers. Clearing the date along with the
    // files lets the next picture number from whatever the first day is then.
    ProgressPicture::DeleteFilesMatching(R"(^-?\d+\.jpg$)");
    SaveSystem::SetDate(PictureDayOneKey, DateTime());
}

void DayLog::Register(NetworkCallback callback)
{
    Picture().ResumeUpload("Selfie.jpg");
    SaveableSyncObject::Register(callback);
}
