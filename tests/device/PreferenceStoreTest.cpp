#include "base/AppInfo.h"
#include "base/Files.h"
#include "engine/RecordWriter.h"
#include "support/Sandbox.h"

#include <QFileInfo>

namespace {

using Preferences = Sandbox;

TEST_F(Preferences, ValuesGoToTheDiskAtTheEndOfTheFrameAndDamageCostsOnlyItsLine)
{
    PreferenceStore& store = TheDevice().Preferences();
    store.SetInt("Count", -3);
    store.SetFloat("Weight", 150);
    store.SetString("DeviceID", "two\nlines");
    store.SetString("DeviceID", "cup", "Units");
    StepFrames();
    // Handed to the writer's thread, not left for a later save.
    const QString path = AppInfo::DataPath("preferences.jsonl");
    RecordWriter::Instance().Settle(path);
    Files::WriteAtomically(path, Files::Read(path).value().replace("\"Count\"", "\xff{"));
    const LogCapture log;
    const PreferenceStore reread(path);
    EXPECT_EQ(reread.GetInt("Count", 7), 7);
    EXPECT_EQ(reread.GetFloat("Weight"), 150);
    EXPECT_EQ(reread.GetString("DeviceID"), "two\nlines");
    EXPECT_EQ(reread.GetString("DeviceID", {}, "Units"), "cup");

    // What is still being written as the values are erased does not bring the file back.
    store.SetInt("Count", 1);
    StepFrames();
    store.DeleteAll();
    RecordWriter::Instance().Settle(path);
    EXPECT_FALSE(QFileInfo::exists(path));
    Restart();
    EXPECT_FALSE(TheDevice().Preferences().HasKey("DeviceID", "Units"));
}

} // namespace
