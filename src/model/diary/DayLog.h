#pragma once

#include "backend/records/SaveableSyncObject.h"
#include "backend/services/Sprite.h"
#include "base/AppInfo.h"
#include "model/diary/EatenFood.h"

class NutritionGoal;
class ProgressPicture;

/// The diary of one calendar date: what was eaten and drunk, the goal that applied, weight, notes and a picture.
///
/// The operations on entries and water save the log; after any other change the caller marks it dirty.
class DayLog : public SaveableSyncObject {
    struct Blank {};

public:
    RECORD_CLASS("DayLog")
    /// Today's.
    DayLog();
    explicit DayLog(DateTime date);
    explicit DayLog(Blank) { PublicRead = PublicWrite = false; }
    /// Null for a missing or damaged file. Unlike a new log, it asks the diary for nothing, so the diary can call it.
    static std::shared_ptr<DayLog> FromFile(const QString& path);

    RECORD_PROPERTY(QString, Diet, AppInfo::Current().ProductName)
    RECORD_PROPERTY(bool, HasPrompted, false)
    RECORD_PROPERTY(int, BankRecord, 0)
    RECORD_PROPERTY(bool, BankReset, false)
    RECORD_PROPERTY(QString, Notes, {})
    RECORD_PROPERTY(float, WeightRecord, 0)
    RECORD_PROPERTY(int, HealthKitCalories, 0)
    RECORD_PROPERTY(int, CalorieGoal, 2000)
    RECORD_PROPERTY(float, CarbPercent, 0.1f)
    RECORD_PROPERTY(float, FatPercent, 0.5f)
    RECORD_PROPERTY(float, ProteinPercent, 0.4f)
    RECORD_PROPERTY(QString, LastSavedBy, {})
    RECORD_PROPERTY(QString, VormackID, {})
    RECORD_PROPERTY(QString, NutritionProfileName, {})
    /// The entries as they are stored, the unreadable ones included.
    RECORD_PROPERTY(QStringList, SerializedFood, {})
    bool UseHealthKit() const { return true; }
    void SetUseHealthKit(bool use) { Set("UseHealthKit", use); }

    /// A calendar date, free of any zone. It must not change once the manager holds the log.
    DateTime LogDate() const;
    void SetLogDate(DateTime date) { Set("LogDate", date.CalendarDate()); }
    /// The diary's first day is day 1.
    int Day() const;
    QString FileID() const { return QString::number(Day()) + ".json"; }
    bool LastSavedByMe() const;
    bool HasShownCompletionBadge() const;
    void SetHasShownCompletionBadge(bool shown);

    QString NutritionGoalID() const;
    /// A new goal brings its calories with it.
    void SetNutritionGoalID(const QString& id);
    /// May be null.
    std::shared_ptr<::NutritionGoal> NutritionGoal() const;

    std::vector<EatenFood> FoodToday() const { return Entries(); }
    int FoodCount() const { return int(SerializedFood().size()); }
    /// Water is added to `WaterDrankCups` and makes no entry.
    void AddFood(const EatenFood& entry);
    void UpdateFood(const EatenFood& entry);
    void DeleteFood(const EatenFood& entry);

    QStringList Groups() const;
    std::vector<EatenFood> GetFoodsInGroup(const QString& group) const;
    void RemoveFoodsInGroup(const QString& group);
    void ExpandToggleGroup(const QString& group);
    /// The number of entries whose group ends with the text.
    int GroupInstanceCount(const QString& text) const;
    /// The `Group` for one more logging of the meal, "number:meal id", which no entry of the day has.
    QString NextGroup(const QString& mealID) const;

    int CaloriesEaten() const;
    float CarbsEaten() const;
    float FatEaten() const;
    float ProteinEaten() const;
    float FiberEaten() const;
    /// The four figures above, in one walk of the entries that reads each food once.
    struct Eaten {
        int calories = 0;
        float carbs = 0;
        float fat = 0;
        float protein = 0;
    };
    Eaten EatenTotals() const;
    /// Asks the exercise sessions, and keeps their answer for the next upload.
    int CaloriesBurned();
    int CalorieBalance();
    /// Includes the water of the day's fasts.
    float WaterDrankCups() const;
    void SetWaterDrankCups(float cups);

    /// The enciphered picture; never null.
    CloudFilePtr Selfie() const;
    /// Keeps a copy on the device, or removes that copy for an empty reference.
    void SetSelfie(const CloudFilePtr& selfie);
    bool HasSelfie() const;
    QString SelfieKey() const;
    /// Null when there is no picture or it cannot be read.
    QImage SelfieImage() const;
    Sprite SelfieSprite() const;
    void DeletePictureFile();
    static void DeleteAllPictureFiles();

    void SetDirty(bool dirty) override;
    void Register(NetworkCallback callback = {}) override;

protected:
    bool ReportsSyncProblems() const override { return true; }

private:
    const std::vector<EatenFood>& Entries() const;
    void EditEntries(const std::function<bool(EatenFood&)>& edit);
    float Total(const std::function<float(const BaseFood&)>& perServing) const;
    float WaterKeptElsewhere() const;
    ProgressPicture Picture() const;

    // One redraw reads a dozen totals, so the entries are decoded again only when their texts have changed.
    mutable QStringList m_decodedTexts;
    mutable std::vector<EatenFood> m_entries;
};

using DayLogPtr = std::shared_ptr<DayLog>;
