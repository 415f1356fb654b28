/*
 * Fills in a new fast, keeps its dates in universal time and ties two pictures to the record. No
 * picture object is kept: BeforePicture and AfterPicture build one at each call from the current
 * reference, date and ID. Saving writes the record first and then stores both pictures.
 */
#include "model/diary/FastLog.h"

#include "backend/account/FitnessUser.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "model/diary/ProgressPicture.h"
#include "model/user/LocalUser.h"

FastLog::FastLog()
{
    PublicRead = PublicWrite = false;
    // One reading of the clock serves all three dates, so a blank fast has a length of exactly
    // zero.
    const DateTime now = DateTime::UtcNow();
    SetStartDate(now);
    SetEndDate(now);
    SetStartWeight(NoWeight);
    SetEndWeight(NoWeight);
    SetWaterGlasses(0);
    SetSaltGrams(0);
    SetGoalTime(now);
    SetFastActive(true);
    SetBeforeDate("00/00");
    SetAfterDate("00/00");
}

FastLog::FastLog(DateTime start, int hours, float startWeight, bool isScheduled)
    : FastLog()
{
    SetStartDate(start);
    // Counts from the start as stored, which is already universal, so a change to or from summer
    // time does not alter the length: 16 hours from 20:00 end at 12:00 universal time.
    SetEndDate(StartDate().AddHours(hours));
    SetGoalTime(EndDate());
    SetStartWeight(startWeight);
    SetIsScheduled(isScheduled);
}

FastLog::FastLog(DateTime start, int hours)
    : FastLog(start, hours, NoWeight, true)
{
    // The constructors called before this one leave the fast active, so the flag is cleared last.
    SetFastActive(false);
}

void FastLog::Set(const QString& key, FieldValue value)
{
    // An upload sends a date's clock value, so a local one would come back shifted by the zone.
    if (const DateTime* date = value.If<DateTime>(); date && date->Kind() == DateTimeKind::Local)
        value = date->ToUniversalTime();
    SaveableSyncObject::Set(key, std::move(value));
}

bool FastLog::Save()
{
    // Only the record's own result is returned; those of the pictures just decide whether a debug
    // line is written.
    const bool saved = SaveableSyncObject::Save();
    if (BeforePicture().Store())
        Log::Debug(Log::Model, "Saving before image to disk");
    if (AfterPicture().Store())
        Log::Debug(Log::Model, "Saving after image to disk");
    // The comparison spares the user record a change when this device was already the last to
    // touch it.
    if (LocalUser* user = LocalUser::Instance; user && user->LastTouchedBy() != FitnessUser::DeviceID())
        user->SetLastTouchedBy(FitnessUser::DeviceID());
    return saved;
}

void FastLog::Register(NetworkCallback callback)
{
    BeforePicture().ResumeUpload("before.jpg");
    AfterPicture().ResumeUpload("after.jpg");
    SaveableSyncObject::Register(callback);
}

ProgressPicture FastLog::Picture(CloudFilePtr reference, DateTime date, const QString& ending) const
{
    // Early versions named the file by the date alone, which two fasts can share.
    const QString oldName = Clock::Locale().toString(date.ToQDate(), QLocale::LongFormat) + ending;
    // The first name rests on the ID and survives a moved start or end. The second depends on the
    // date and the locale.
    return {*this, std::move(reference), {UniqueID() + ending, oldName}};
}

ProgressPicture FastLog::BeforePicture() const
{
    return Picture(BeforeSelfie(), StartDate(), "-Before.jpg");
}

ProgressPicture FastLog::AfterPicture() const
{
    return Picture(AfterSelfie(), EndDate(), "-After.jpg");
}

CloudFilePtr FastLog::BeforeSelfie() const
{
    return Get<CloudFilePtr>("BeforeSelfie");
}

CloudFilePtr FastLog::AfterSelfie() const
{
    return Get<CloudFilePtr>("AfterSelfie");
}

void FastLog::SetBeforeSelfie(const CloudFilePtr& selfie)
{
    Set("BeforeSelfie", selfie);
    // The new reference must be set before this, because BeforePicture() reads it back from the
    // record.
    BeforePicture().Replaced();
    Save();
}

void FastLog::SetAfterSelfie(const CloudFilePtr& selfie)
{
    Set("AfterSelfie", selfie);
    AfterPicture().Replaced();
    Save();
}

bool FastLog::HasBeforeSelfie() const
{
    return BeforePicture().Exists();
}

bool FastLog::HasAfterSelfie() const
{
    return AfterPicture().Exists();
}

QString FastLog::SelfieKey() const
{
    return ProgressPicture::KeyOf(*this);
}

QImage FastLog::BeforeSelfieImage() const
{
    // Only adds a line to the log; the image is asked for either way.
    if (!HasBeforeSelfie())
        Log::Debug(Log::Model, "Neither server or disk before selfie available");
    return BeforePicture().Image();
}

QImage FastLog::AfterSelfieImage() const
{
    if (!HasAfterSelfie())
        Log::Debug(Log::Model, "Neither server or disk after selfie available");
    return AfterPicture().Image();
}

void FastLog::DeletePictureFiles()
{
    BeforePicture().DeleteFiles();
    AfterPicture().DeleteFiles();
}

void FastLog::DeleteAllPictureFiles()
{
    // Goes by the ending, which the names by ID and the names by date share.
    ProgressPicture::DeleteFilesMatching(R"(-(Before|After)\.jpg$)");
}
