/*
 * Checks that enciphered progress pictures stay with their day or fast and remain readable through
 * uploads, restarts, renumbering and deletion. PictureOfWidth makes a picture whose width serves
 * as its mark: reading the right width back proves both that it was deciphered and that it is the
 * right one. A day's picture is kept in a file named by the day's number, a fast's in one named by
 * its id, so the tests also look at the file names.
 */
#include "backend/services/Crypto.h"
#include "base/Files.h"
#include "support/ModelSandbox.h"

#include <QBuffer>

namespace {

/// An enciphered picture, known by its width.
CloudFilePtr PictureOfWidth(int width, const QString& key)
{
    QImage image(width, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QBuffer jpeg;
    image.save(&jpeg, "JPEG");
    return std::make_shared<CloudFileReference>("Selfie.jpg", Orbisk::Crypto::encrypt(jpeg.data(), key).value());
}

QStringList PictureFiles()
{
    return Files::List(AppInfo::Current().DataDirectory, ".jpg");
}

} // namespace

using ProgressPictureTest = ModelSandbox;

TEST_F(ProgressPictureTest, APictureTakenOfflineIsSentAfterARestartAndStaysReadable)
{
    StartOnline();
    ConvertAccount();
    StartOffline();
    User().NewDay();
    const QString keyOffline = User().CurrentLog()->SelfieKey();
    User().CurrentLog()->SetSelfie(PictureOfWidth(16, keyOffline));
    User().CurrentLog()->SetDirty(true);

    StartOnline();
    // Sending the day gives it another key. The picture was enciphered with the offline one, so it
    // has to be carried over, or it could no longer be read here or on the second device.
    EXPECT_NE(User().CurrentLog()->SelfieKey(), keyOffline);
    EXPECT_EQ(User().CurrentLog()->SelfieImage().width(), 16);

    StartLoggedIn();
    const DayLogPtr log = User().CurrentLog();
    ASSERT_EQ(User().DayLogsWithSelfies(), std::vector{log});
    log->Selfie()->FileType = CloudFileReference::SupportedType::ByteArray;
    log->Selfie()->Request();
    Settle();
    EXPECT_EQ(log->SelfieImage().width(), 16);
}

TEST_F(ProgressPictureTest, ADaysPictureGoesWithAnEmptyReferenceAndWithTheDay)
{
    StartOnline();
    const DayLogPtr log = User().CurrentLog();
    log->SetSelfie(PictureOfWidth(16, log->SelfieKey()));
    // An empty reference stands for removal.
    log->SetSelfie(std::make_shared<CloudFileReference>());
    EXPECT_FALSE(log->HasSelfie());

    log->SetSelfie(PictureOfWidth(16, log->SelfieKey()));
    EXPECT_EQ(PictureFiles(), QStringList{AppInfo::DataPath("1.jpg")});
    Logs().DeleteObject(log);
    // The new log is day 1 again and looks for the same file name, so a file left behind would
    // show the deleted day's picture.
    EXPECT_FALSE(StoreDay(DaysFromToday(0))->HasSelfie());
}

TEST_F(ProgressPictureTest, APictureStaysWithItsDayWhenTheFirstDayMoves)
{
    StartOnline();
    User().NewDay();
    Settle();
    User().CurrentLog()->SetSelfie(PictureOfWidth(16, User().CurrentLog()->SelfieKey()));
    User().CurrentLog()->SetDirty(true);
    User().NewDay();
    // Days 2 and 3 become 1 and 2, so the picture's file has to be renamed with its day; otherwise
    // it would show up on the wrong one.
    Logs().DeleteObject(Logs().GetLog(1));
    Settle();

    StartOnline();
    // The offline start shows that the new numbering is right on disk and not merely fetched from
    // the server.
    StartOffline();
    ASSERT_EQ(Logs().FirstDay(), DaysFromToday(1));
    EXPECT_EQ(Logs().GetLog(1)->SelfieImage().width(), 16);
    EXPECT_FALSE(Logs().GetLog(2)->HasSelfie());

    Logs().ClearAllLocalData();
    StoreDay(DaysFromToday(0))->SetSelfie(PictureOfWidth(16, "key"));
    EXPECT_EQ(PictureFiles(), QStringList{AppInfo::DataPath("1.jpg")});
}

TEST_F(ProgressPictureTest, FastsOfOneDateKeepTheirOwnPicturesThroughAnOfflineRestart)
{
    StartOnline();
    QStringList ids;
    for (const int width : {16, 24}) {
        // The width also spaces the starts, 16 and 24 minutes from now, so that the two fasts
        // share a date but not a start.
        const auto fast = std::make_shared<FastLog>(DateTime::UtcNow().AddMinutes(width), 1, 180, false);
        Fasts().AddObject(fast);
        Settle();
        fast->SetBeforeSelfie(PictureOfWidth(width, fast->SelfieKey()));
        ids << fast->UniqueID();
    }

    StartOffline();
    const FastLogPtr first = Fasts().GetObject(ids[0]);
    const FastLogPtr second = Fasts().GetObject(ids[1]);
    EXPECT_EQ(first->BeforeSelfieImage().width(), 16);
    EXPECT_EQ(second->BeforeSelfieImage().width(), 24);
    EXPECT_FALSE(first->HasAfterSelfie());

    // A name built from the date instead of the id. Such a file is still found, and goes when its
    // fast is deleted.
    const QString oldName = AppInfo::DataPath("Saturday, March 7, 2026-After.jpg");
    Files::WriteAtomically(oldName, PictureOfWidth(32, first->SelfieKey())->Bytes());
    EXPECT_EQ(first->AfterSelfieImage().width(), 32);
    Fasts().DeleteObject(first);
    EXPECT_EQ(PictureFiles(), QStringList{AppInfo::DataPath(ids[1] + "-Before.jpg")});
}
