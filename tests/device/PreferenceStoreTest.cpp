#include "base/AppInfo.h"
#include "base/Files.h"
#include "support/Sandbox.h"

namespace {

using Preferences = Sandbox;

TEST_F(Preferences, ValuesAreOnDiskByTheEndOfTheFrameAndDamageCostsOnlyItsLine)
{
    PreferenceStore& store = TheDevice().Preferences();
    store.SetInt("Count", -3);
    store.SetFloat("Weight", 150);
    store.SetString("DeviceID", "two\nlines");
    store.SetString("DeviceID", "cup", "Units");
    StepFrames();

    const QString path = AppInfo::DataPath("preferences.jsonl");
    Files::WriteAtomically(path, Files::Read(path).value().replace("\"Count\"", "\xff{"));
    const LogCapture log;
    const PreferenceStore reread(path);
    EXPECT_EQ(reread.GetInt("Count", 7), 7);
    EXPECT_EQ(reread.GetFloat("Weight"), 150);
    EXPECT_EQ(reread.GetString("DeviceID"), "two\nlines");
    EXPECT_EQ(reread.GetString("DeviceID", {}, "Units"), "cup");

    store.DeleteAll();
    Restart();
    EXPECT_FALSE(TheDevice().Preferences().HasKey("DeviceID", "Units"));
}

} // namespace
