#include "backend/records/RecordFile.h"
#include "base/AppInfo.h"
#include "base/Files.h"
#include "faults/FaultSandbox.h"

#include <QDirIterator>
#include <QProcess>
#include <csignal>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using DeviceFaults = FaultSandbox;

TEST_F(DeviceFaults, WhatTheScreenShowedOutlivesAKillAtAnyMoment)
{
    StartDiet();
    const QString folder = AppInfo::Current().DataDirectory;
    int stored = 0;
    for (int round = 0; round < 6; ++round) {
        Restart("elsewhere");
        QProcess app;
        app.start(QCoreApplication::applicationDirPath() + "/drive",
                  {"--offline", "--now", "2026-03-07T11:00", "--data-dir", folder});
        const QByteArray logOne = "tap Apple\ntap Log Food\ndump\n";
        app.write(logOne.repeated(100));

        // Each dump shows the grid's counter once more. The kill falls somewhere in the logging of the next food.
        QByteArray output;
        const auto shown = [&] { return int(output.count("@CalorieText")); };
        QElapsedTimer lastFood;
        for (const int wanted = 2 + Below(2); shown() < wanted; output += app.readAllStandardOutput()) {
            if (shown() < wanted - 1)
                lastFood.invalidate();
            else if (!lastFood.isValid())
                lastFood.start();
            ASSERT_TRUE(app.waitForReadyRead(120'000)) << app.readAllStandardError().toStdString();
        }
        app.waitForFinished(Below(lastFood.isValid() ? lastFood.elapsed() + 1 : 50));
        app.kill();
        app.waitForFinished();
        output += app.readAllStandardOutput();

        for (QDirIterator files(folder, {"*.json"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            EXPECT_TRUE(RecordFile::Read(*Files::Read(files.next()))) << files.filePath().toStdString();
        Relaunch(false);
        ASSERT_EQ(DiaryOnDevice().size(), 1u);
        QStringList entries = DiaryOnDevice().begin()->second;
        EXPECT_EQ(entries.removeDuplicates(), 0);
        // The food in hand may be on the disk without having been shown.
        EXPECT_GE(entries.size(), stored + shown());
        EXPECT_LE(entries.size(), stored + shown() + 1);
        stored = int(entries.size());
    }
}

/// No file can grow while it lives.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit tight{64, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_limit{};
    sighandler_t m_handler = std::signal(SIGXFSZ, SIG_IGN);
};

/// The data folder can be read and not written while it lives, also by root.
class ReadOnlyFolder {
public:
    ReadOnlyFolder()
    {
        Chmod("a+rX,a-w");
        setfsuid(65534);
    }
    ~ReadOnlyFolder()
    {
        setfsuid(geteuid());
        Chmod("u+w");
    }

private:
    static void Chmod(const QString& mode) { QProcess::execute("chmod", {"-R", mode, AppInfo::DataPath("..")}); }
};

TEST_F(DeviceFaults, AFullOrReadOnlyDiskIsReportedAndLeavesTheEarlierFile)
{
    StartDiet();
    const QString path = EatOn(0)->SavePath();
    const LogCapture expectedErrors;
    for (const bool full : {true, false}) {
        Relaunch(false);
        Driver& app = OpenWindow();
        const auto earlier = Files::Read(path);
        const int entries = LocalUser::Instance->CurrentLog()->FoodCount();
        app.Tap("Apple");
        {
            const std::shared_ptr<void> fault =
                full ? std::shared_ptr<void>(std::make_shared<FullDisk>()) : std::make_shared<ReadOnlyFolder>();
            app.Tap("Log Food");
            app.See("could not be saved on this device");
            app.Tap("OK");
        }
        EXPECT_EQ(Files::Read(path), earlier);

        // Once there is room again, the entry that was held in memory is written without being asked for.
        app.Wait(60);
        Relaunch(false);
        EXPECT_EQ(LocalUser::Instance->CurrentLog()->FoodCount(), entries + 1);
    }
}

} // namespace
