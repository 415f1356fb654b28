#include "base/AppInfo.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/OrderedMap.h"
#include "base/Text.h"
#include "support/Sandbox.h"

#include <QDirIterator>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using Storage = Sandbox;

TEST_F(Storage, AWriteThatRunsOutOfRoomLeavesTheEarlierFile)
{
    const QString path = AppInfo::DataPath("Folder/day.json");
    ASSERT_TRUE(Files::WriteAtomically(path, "earlier"));

    const LogCapture log;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit tight{100, limit.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = Files::WriteAtomically(path, QByteArray(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(Files::Read(path), "earlier");
    EXPECT_EQ(QDir(AppInfo::DataPath("Folder")).entryList(QDir::Files | QDir::Hidden), QStringList{"day.json"});
}

TEST_F(Storage, AnyTextGetsAFileOfItsOwnInsideTheFolder)
{
    const QString guid = NewGuid();
    EXPECT_EQ(Files::SafeName(guid + ".json"), guid + ".json");

    const QStringList texts = {"..",
                               ".",
                               "../up",
                               "a/b",
                               "a%2Fb",
                               "a\\b",
                               QString("a") + QChar(0),
                               "a",
                               QString(300, u'é'),
                               QString(301, u'é')};
    for (const QString& text : texts)
        EXPECT_TRUE(Files::WriteAtomically(AppInfo::DataPath("Folder/" + Files::SafeName(text)), "x"));
    EXPECT_EQ(Files::List(AppInfo::DataPath("Folder")).size(), texts.size());
}

TEST_F(Storage, AFolderListsTheFilesThatQtListsAsFiles)
{
    const QString folder = AppInfo::DataPath("Folder");
    const auto place = [&](const char* name) { return folder + u'/' + name; };
    ASSERT_TRUE(Files::WriteAtomically(place("a.json"), "x"));
    ASSERT_TRUE(Files::WriteAtomically(place(".hidden.json"), "x"));
    ASSERT_TRUE(Files::WriteAtomically(place("other.txt"), "x"));
    ASSERT_TRUE(Files::WriteAtomically(place("é ü.json"), "x"));
    ASSERT_TRUE(QDir().mkpath(place("folder.json")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(place("pipe.json")).constData(), 0600), 0);
    const std::pair<const char*, QString> links[] = {{"file.json", place("a.json")},
                                                     {"folder-link.json", place("folder.json")},
                                                     {"device.json", "/dev/null"},
                                                     {"pipe-link.json", place("pipe.json")},
                                                     {"broken.json", place("gone.json")}};
    for (const auto& [name, target] : links)
        ASSERT_TRUE(QFile::link(target, place(name))) << name;

    for (const QString& listed : {folder, folder + u'/'}) {
        QStringList byQt;
        for (QDirIterator entries(listed, QDir::Files); entries.hasNext();) {
            if (const QString path = entries.next(); path.endsWith(".json"))
                byQt << path;
        }
        EXPECT_EQ(Files::List(listed, ".json"), byQt);
        EXPECT_EQ(Files::List(listed).size(), byQt.size() + 1);
    }
    EXPECT_EQ(Files::List(place("missing")), QStringList());
    EXPECT_EQ(Files::List(":/exercises", ".json").size(), QDir(":/exercises").entryList(QDir::Files).size());
}

TEST_F(Storage, JsonKeepsItsOrderAndRefusesWhatWouldOverflowTheStack)
{
    const QByteArray text = R"({"z":1,"a":1.0,"text":"\"[[["})";
    EXPECT_EQ(JsonBytes(*ParseJson(text)), text);
    EXPECT_FALSE(ParseJson("<html>"));
    EXPECT_FALSE(ParseJson(QByteArray(100'000, '[') + QByteArray(100'000, ']')));
}

TEST_F(Storage, AnOrderedMapKeepsItsOrderSmallOrLarge)
{
    for (const int size : {5, 200}) {
        OrderedMap<int, int> map;
        for (int key = size; key > 0; --key)
            map.Set(key, key);
        map.Set(size, -1);
        map.Remove(size - 1);
        map.Set(size - 1, -2);
        EXPECT_EQ(map.Values().front(), -1);
        EXPECT_EQ(map.Values().back(), -2);
        EXPECT_EQ(map.Get(2), 2);
        EXPECT_EQ(map.Size(), size);
    }
}

TEST_F(Storage, TextsSortAsInADictionaryEvenUnderTheCLocale)
{
    Clock::SetLocale(QLocale::c());
    QStringList names = {"Zucchini", "Éclair", "apple", "Egg"};
    std::sort(names.begin(), names.end(), TextLess());
    EXPECT_EQ(names.join(' '), "apple Éclair Egg Zucchini");
}

} // namespace
