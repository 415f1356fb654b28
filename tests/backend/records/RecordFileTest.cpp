/*
 * Checks how a record becomes a file and comes back: the exact bytes written, the types read, the
 * file names, and what happens to damaged, foreign or oversized files. The tests save notes,
 * tamper with the folder through the file functions, and load again, comparing fields, the texts
 * on disk and the log. Two of them hold different routes of reading against each other, since the
 * quick reader, the general JSON reader and the draft finished later must agree. One drives the
 * background writer directly, where the order of queued, immediate and forgotten writes decides
 * what stays on the disk.
 */
#include "backend/records/RecordFile.h"
#include "backend/records/Notes.h"
#include "backend/rest/ParseErrorCode.h"
#include "base/AppInfo.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "engine/RecordWriter.h"

#include <QFileInfo>
#include <QThread>
#include <sys/stat.h>

using RecordFileTest = NoteSandbox;

TEST_F(RecordFileTest, FieldsReadByTheirRules)
{
    const LogCapture log;
    Note note;
    EXPECT_EQ(note.Get<int>("Missing", 4), 4);
    // The first read stored its default in the absent field, so the 9 offered here comes too late
    // and 4 is returned.
    EXPECT_EQ(note.Get<int>("Missing", 9), 4);
    note.Set("username", "x");
    EXPECT_FALSE(note.SyncData().Contains("username"));

    // Numbers pass through text of seven digits: 1.0f / 3 comes back as 0.3333333f, which is the
    // next lower float, so the comparison would fail without that rounding. A comma is taken as
    // the decimal point, while "abc" and a field without a value fall back to the default of -1.
    const std::pair<FieldValue, float> floats[] = {
        {2.5f, 2.5f}, {1.0f / 3, 0.3333333f}, {int64_t(7), 7}, {"1,5", 1.5f}, {"", 0}, {"abc", -1}, {FieldValue(), -1}};
    for (const auto& [stored, read] : floats) {
        note.Set("Number", stored);
        EXPECT_EQ(note.Get<float>("Number", -1), read) << stored.ToText();
    }
    note.Set("Number", int64_t(7));
    // A 64-bit number is not narrowed, even where the value would fit: 7 is refused as an int, the
    // result is 0, and the type is logged.
    EXPECT_EQ(note.Get<int>("Number"), 0);
    EXPECT_TRUE(log.Contains("TYPE ERROR: System.Int64"));

    // The element without a value is dropped and the number turns into text, so three elements
    // become two.
    note.Set("List", FieldValue::MixedArray{"a", {}, 3});
    EXPECT_EQ(note.Get<QStringList>("List"), QStringList({"a", "3"}));

    note.Set("Code", ParseErrorCode::CacheMiss);
    EXPECT_EQ(note.Get("Code").ToText(), "CacheMiss");
    EXPECT_EQ(note.Get("Code", ParseErrorCode::Unknown), ParseErrorCode::CacheMiss);
    // Text is matched to the names of the enumeration with regard to case, so "cachemiss" is not
    // CacheMiss and the default is returned.
    note.Set("Code", "cachemiss");
    EXPECT_EQ(note.Get("Code", ParseErrorCode::OtherCause), ParseErrorCode::OtherCause);
}

TEST_F(RecordFileTest, TheFileIsExactInAnyLocaleAndReadsBack)
{
    // German writes 2.5 with a comma. The file must keep the point in spite of that, or its bytes
    // would depend on the language of the device.
    Clock::SetLocale(QLocale(QLocale::German));
    // The ">" also ends a type tag, so the reader has to cut at the first one, which belongs to
    // the tag, and leave this one in the text.
    const QString awkward = QString::fromUtf8("a > \"b\"\\\n\x01 é");
    Note note;
    note.SetUniqueID("id");
    note.Set("Note", awkward);
    note.Set("When", DateTime(2024, 1, 15, 8, 30, 0, DateTimeKind::Utc));
    note.Set("Nothing", {});
    note.Set("Weight", 2.5f);
    note.Set("Done", true);
    note.Set("Counts", QList<int>{1, 2});
    note.Set("Huge", int64_t(1) << 40);
    note.SetSelfie(std::make_shared<CloudFileReference>("http://example.com/a.png"));
    ASSERT_TRUE(note.Save());

    // The fields stand in the order in which they were set, and "Nothing" is left out because it
    // has no value. The control character and the é are written raw, while quotes, backslashes and
    // line breaks are escaped. The date is its count of 100-nanosecond ticks, 638409042000000000,
    // plus 2^62 as the mark of UTC. The picture's address went in as http and is written as https.
    EXPECT_EQ(Files::Read(AppInfo::DataPath("DayLog/id.json")).value(),
              QByteArray("{\"KeyClass\":{\"LocalFilename\":\"<System.String>id\", \"UniqueID\":\"<System.String>id\", "
                         "\"Note\":\"<System.String>a > \\\"b\\\"\\\\\\n\x01 é\", "
                         "\"When\":\"<System.DateTime>5250095060427387904\", \"Weight\":\"<System.Single>2.5\", "
                         "\"Done\":\"<System.Boolean>True\", "
                         "\"Counts\":[ \"<System.Int32[]>1\", \"<System.Int32[]>2\" ], "
                         "\"Huge\":\"<System.Int64>1099511627776\", "
                         "\"Selfie\":\"<CloudFile>https://example.com/a.png\"}}"));

    const auto read = SaveableSyncObject::CreateFromFile<Note>(note.SavePath());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Get<QString>("Note"), awkward);
    EXPECT_EQ(read->Get<DateTime>("When").Kind(), DateTimeKind::Utc);
    EXPECT_EQ(read->Get<float>("Weight"), 2.5f);
    EXPECT_EQ(read->Get<QStringList>("Counts"), QStringList({"1", "2"}));
    // A 64-bit field is written but comes back without a value, so it cannot carry anything that
    // has to survive a restart.
    EXPECT_TRUE(read->Get("Huge").IsNone());
    EXPECT_EQ(read->Selfie()->Status(), CloudFileReference::FileStatus::ServerOnly);
    // The reader takes a decimal comma too, although the writer above puts a point.
    EXPECT_EQ(*RecordFile::ConvertFromString("<System.Single>2,5").If<float>(), 2.5f);
}

TEST_F(RecordFileTest, AnyIdGetsAFileOfItsOwnInsideTheFolder)
{
    // Some of these ids would leave the folder if used as a path, some would collide if cut at a
    // dot or given an extension carelessly, and the last is longer than common file systems allow
    // for a name.
    const QStringList ids{"../escape", "a/b", "a.b", "a.c", "a", "a.json", "..", QString(400, u'x')};
    for (const QString& id : ids) {
        Note note;
        note.SetUniqueID(id);
        ASSERT_TRUE(note.Save()) << id;
    }
    // As many files as ids means that no id overwrote the file of another and none landed
    // elsewhere.
    EXPECT_EQ(RecordFiles("DayLog").size(), ids.size());
    for (const auto& note : SaveableSyncObject::LoadAllFromDisk<Note>())
        EXPECT_TRUE(ids.contains(note->UniqueID()));
}

TEST_F(RecordFileTest, ANewIdMovesTheFile)
{
    Note note;
    note.SetUniqueID("old");
    note.Write("kept");
    // Nothing is saved after this call, so the change of id itself has to move the file. If
    // old.json stayed behind, the next load would find the same note twice.
    note.SetUniqueID("new");
    EXPECT_EQ(RecordFiles("DayLog"), QStringList{"new.json"});
    EXPECT_EQ(TextsOnDisk(), QStringList{"kept"});
}

TEST_F(RecordFileTest, DamagedFilesAreLeftOutOfTheLoad)
{
    const LogCapture log;
    Note().Write("whole");
    int number = 0;
    // The damage includes a text cut off in the middle, an array in place of the object, and a
    // "KeyClass" that is a number. None of it may stop the load of the whole note beside it.
    for (const char* text : {"", "{\"KeyClass\":{\"Notes\":\"<Sys", "[]", "{\"KeyClass\":3}"})
        Files::WriteAtomically(AppInfo::DataPath(QString("DayLog/%1.json").arg(++number)), text);
    EXPECT_EQ(TextsOnDisk(), QStringList{"whole"});
    EXPECT_TRUE(log.Contains("INVALID DayLog DATA!  "));
}

TEST_F(RecordFileTest, AFailedWriteIsAnnouncedAndKeepsTheEarlierFile)
{
    StartOffline();
    const LogCapture log;
    const auto note = Add("first");
    int failures = 0;
    QObject::connect(Server::Instance, &Server::saveFailed, Scene(), [&] { ++failures; });

    // A folder in the place of the scratch file makes the write fail before the note's own file is
    // touched, which is why "first" can still be read afterwards.
    const QString obstacle = AppInfo::DataPath("DayLog/.writing");
    QDir().mkpath(obstacle);
    note->Write("second");
    EXPECT_TRUE(note->SaveFailed());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(TextsOnDisk(), QStringList{"first"});

    QDir().rmdir(obstacle);
    // The next write that succeeds also takes back the mark of failure.
    note->Write("third");
    EXPECT_FALSE(note->SaveFailed());
}

TEST_F(RecordFileTest, AWriteBesideTheWindowNeverLandsOverANewerTextOrAnErasedFolder)
{
    RecordWriter& writer = RecordWriter::Instance();
    const auto place = [](const QString& folder, int number) {
        return AppInfo::DataPath(folder + u'/' + QString::number(number) + ".json");
    };
    constexpr int files = 300;
    int written = 0;
    for (int number = 0; number < files; ++number) {
        // These callbacks count finished writes. The later writes pass no callback, so the count
        // must end at exactly 300.
        writer.WriteLater(place("Kept", number), "queued " + QByteArray::number(number),
                          [&](bool done) { written += done; });
        writer.WriteLater(place("Erased", number), "queued", {});
    }
    // The last of the folder is still queued, or being written, or on the disk: the newer text wins in each case.
    writer.WriteLater(place("Kept", files), "older", {});
    EXPECT_TRUE(writer.WriteNow(place("Kept", files), "newer"));
    // The writer has to forget the folder before it is removed. A write still queued would
    // otherwise create the folder again with a file in it.
    writer.Forget(AppInfo::DataPath("Erased/"));
    EXPECT_TRUE(QDir(AppInfo::DataPath("Erased")).removeRecursively());
    writer.WriteLater(place("Settled", 0), "settled", {});
    // Waits for this one file without running the event loop, so it can be read on the next line.
    writer.Settle(place("Settled", 0));
    EXPECT_EQ(Files::Read(place("Settled", 0)), "settled");

    // The event loop has not run since the writes were queued, so they still count as pending,
    // even where the file is already on the disk.
    EXPECT_TRUE(writer.IsPending(AppInfo::DataPath("Kept")));
    ASSERT_TRUE(RunUntil([&] { return !writer.IsPending(); }));
    EXPECT_EQ(written, files);
    EXPECT_EQ(Files::Read(place("Kept", files - 1)), "queued " + QByteArray::number(files - 1));
    EXPECT_EQ(Files::Read(place("Kept", files)), "newer");
    EXPECT_FALSE(QDir(AppInfo::DataPath("Erased")).exists());
}

// Reading a pipe that nobody writes to would block, and reading /dev/zero would not end, so the
// kind and size of a file have to be checked before its content is read.
TEST_F(RecordFileTest, OnlyAPlainFileOfARecordsSizeIsReadAndWhatIsRefusedStaysOnDisk)
{
    const LogCapture log;
    Note().Write("whole");
    const auto place = [](const QString& name) { return AppInfo::DataPath("DayLog/" + name); };
    const QString outside = AppInfo::DataPath("outside.json");
    Note elsewhere;
    elsewhere.Write("linked");
    // The link leads to a sound record, so its refusal can come from nothing but the link.
    ASSERT_TRUE(QFile::rename(elsewhere.SavePath(), outside));
    ASSERT_EQ(::mkfifo(QFile::encodeName(place("pipe.json")).constData(), 0600), 0);
    const std::pair<const char*, QString> links[] = {
        {"zero.json", "/dev/zero"}, {"piped.json", place("pipe.json")}, {"linked.json", outside}};
    for (const auto& [name, target] : links)
        ASSERT_TRUE(QFile::link(target, place(name))) << name;

    QByteArray padded = Files::Read(outside).value();
    // Spaces after the object are valid JSON, so the file is still a proper record of 4194305
    // bytes, and its size alone, one byte over the limit, gets it refused.
    padded += QByteArray(RecordFile::MaxSize + 1 - padded.size(), ' ');
    ASSERT_TRUE(Files::WriteAtomically(place("huge.json"), padded));
    // The text breaks off after 48 bytes. Its words must not turn up in the log, which may name
    // the file, its size and the reason but not what the user wrote.
    ASSERT_TRUE(Files::WriteAtomically(place("private.json"), "{\"KeyClass\":{\"Notes\":\"<System.String>told nobody"));

    EXPECT_EQ(TextsOnDisk(), QStringList{"whole"});
    Note named;
    // Loading one record by its name takes another way in than loading the folder, and it must not
    // wait on the pipe either.
    named.SetFilename("pipe");
    EXPECT_FALSE(named.Load());

    const std::pair<const char*, const char*> refusals[] = {
        {"zero.json", "a link, not a file"},
        {"piped.json", "a link, not a file"},
        {"linked.json", "a link, not a file"},
        {"pipe.json, 0 bytes", "not a regular file"},
        {"huge.json, 4194305 bytes", "larger than 4194304 bytes"},
        {"private.json, 48 bytes", "not a record"},
    };
    for (const auto& [name, why] : refusals) {
        EXPECT_TRUE(log.Contains(QString("INVALID DayLog DATA!  %1: %2").arg(name, why))) << name;
        // Cuts "huge.json, 4194305 bytes" down to "huge.json", since the table holds the words of
        // the log.
        const QFileInfo file(place(QString(name).section(u',', 0, 0)));
        EXPECT_TRUE(file.exists() || file.isSymLink()) << name;
    }
    EXPECT_FALSE(log.Contains("told nobody"));
}

TEST_F(RecordFileTest, AByteThatIsNotUtf8CostsOnlyItself)
{
    const LogCapture log;
    Note note;
    note.SetUniqueID("day");
    note.Write("café with Ann");
    const QByteArray sound = Files::Read(note.SavePath()).value();
    // In UTF-8 the é takes two bytes, and here a single Latin-1 byte replaces them, so the file is
    // one byte shorter than the sound one. That is the size expected in the log below.
    ASSERT_TRUE(Files::WriteAtomically(note.SavePath(), QByteArray(sound).replace("caf\xc3\xa9", "caf\xe9")));

    const auto read = SaveableSyncObject::CreateFromFile<Note>(note.SavePath());
    ASSERT_TRUE(read);
    // The three bytes are U+FFFD, the replacement character. The words after the damaged byte and
    // the id are still read.
    EXPECT_EQ(read->Notes(), QString::fromUtf8("caf\xef\xbf\xbd with Ann"));
    EXPECT_EQ(read->UniqueID(), "day");
    EXPECT_TRUE(log.Contains("DayLog file day.json, " + QString::number(sound.size() - 1)
                             + " bytes: bytes that are not UTF-8 were read as replacement characters"));
    EXPECT_FALSE(log.Contains("with Ann") || log.Contains("INVALID"));
}

namespace {

/// Every field with its type and text, in order, arrays element by element.
QString Described(const std::optional<SyncObject::FieldMap>& fields)
{
    // Tells a refused text from a record without fields, which gives an empty description.
    if (!fields)
        return "nothing";
    // A std::function instead of a plain lambda, because it calls itself for the elements of an
    // array.
    const std::function<QString(const FieldValue&)> describe = [&](const FieldValue& value) {
        QString text = value.TypeName() + u'(';
        if (const auto elements = value.Elements())
            for (const FieldValue& element : *elements)
                text += describe(element) + u' ';
        else
            text += value.ToText();
        return text + u')';
    };
    QString text;
    for (const auto& [key, value] : *fields)
        text += key + u'=' + describe(value) + u';';
    return text;
}

} // namespace

// Holds the reader of the usual layout against the general JSON reader. Whatever the text, both
// must give the same fields, or both refuse it, and agree on whether bytes were repaired.
TEST_F(RecordFileTest, TheWrittenLayoutReadsAsAnyJsonDoes)
{
    const LogCapture log;
    Note note;
    note.SetUniqueID("id");
    note.Set("Note", QString::fromUtf8("a > \"b\"\\/\n\t\r\b\f é ■ 🍎"));
    note.Set("Counts", QList<int>{1, 2});
    note.Set("Empty", QStringList());
    note.Set("When", DateTime(2024, 1, 15, 8, 30, 0, DateTimeKind::Utc));
    // In Central Europe the clocks went from 2:00 to 3:00 on that day, so this local time does not
    // exist there. It must still read the same by both ways.
    note.Set("Local", DateTime(2024, 3, 31, 2, 30, 0, DateTimeKind::Local));
    note.SetSelfie(std::make_shared<CloudFileReference>("https://example.com/a.png"));
    const QByteArray written = RecordFile::Write(note.SyncData());
    const QByteArray member = "{\"KeyClass\":{\"A\":%1}}";

    // Starts with a text as the writer lays it out and goes on to other spacing, a key given
    // twice, values without a tag or with an odd one, escapes, broken UTF-8 and objects that are
    // cut off or carry something extra. A new rule in either reader needs its case here.
    const QByteArray texts[] = {
        written,
        " \r\n\t{ \"KeyClass\" :\n{ \"A\" : [ ] , \"B\" :[\"<System.Int32[]>1\"] } }\n",
        "{\"KeyClass\":{}}",
        "{\"KeyClass\":{\"A\":\"<System.String>1\", \"B\":\"<System.Int32>2\", \"A\":[\"<System.Int32[]>3\"]}}",
        QByteArray(member).replace("%1", "null"),
        QByteArray(member).replace("%1", "[null, \"<System.Single[]>2.5\", null]"),
        QByteArray(member).replace("%1", "[[\"<System.String>a\"], 5]"),
        QByteArray(member).replace("%1", "5"),
        QByteArray(member).replace("%1", "true"),
        QByteArray(member).replace("%1", "{\"x\":1}"),
        QByteArray(member).replace("%1", "\"untagged\""),
        QByteArray(member).replace("%1", "\">tag-less\""),
        QByteArray(member).replace("%1", "\"<>empty tag\""),
        QByteArray(member).replace("%1", "\"<System.Boolean>true\""),
        QByteArray(member).replace("%1", "\"<System.Boolean>yes\""),
        QByteArray(member).replace("%1", "\"<System.Single>abc\""),
        QByteArray(member).replace("%1", "\"<System.Int64> 12\""),
        QByteArray(member).replace("%1", "\"<System.DateTime>garbage\""),
        QByteArray(member).replace("%1", "\"<CloudFile>http://example.com/b.png\""),
        QByteArray(member).replace("%1", "[\"<CloudFile>https://example.com/c.png\", \"untagged\"]"),
        QByteArray(member).replace("%1", "\"<System.DateTime> -5\""),
        "{\"KeyClass\":{\"A\":\"<CloudFile>https://example.com/c.png\", \"A\":\"<System.Int32>1\"}}",
        QByteArray(member).replace("%1", "\"<System.String>caf\\u00e9 \\ud83c\\udf4e\""),
        QByteArray(member).replace("%1", "\"<System.String>\\/ \\b\\f\\n\\r\\t \\\" \\\\\""),
        QByteArray(member).replace("%1", "\"<System.String>bad \\x escape\""),
        QByteArray(member).replace("%1", "\"<System.String>raw \x01 control\""),
        QByteArray(member).replace("%1", "\"<System.String>caf\xe9\""),
        QByteArray(member).replace("%1", "\"<System.String>overlong \xc0\xaf\""),
        QByteArray(member).replace("%1", "\"<System.String>surrogate \xed\xa0\x80\""),
        QByteArray(member).replace("%1", "\"<System.String>past the last \xf4\x90\x80\x80\""),
        QByteArray(member).replace("%1", "\"<System.String>cut \xe2\x96\""),
        QByteArray(member).replace("%1", "\"<System.String>ends in \\"),
        "\xef\xbb\xbf{\"KeyClass\":{\"A\":\"<System.String>after a mark\"}}",
        "{\"KeyClass\":{\"A\":\"<System.String>x\"}}}",
        "{\"KeyClass\":{\"A\":\"<System.String>x\"},}",
        "{\"KeyClass\":{\"A\":\"<System.String>x\",}}",
        "{\"KeyClass\":{\"A\":\"<System.String>x\"}, \"Other\":1}",
        "{\"Other\":1, \"KeyClass\":{\"A\":\"<System.String>x\"}}",
        "{\"KeyClass\":{\"A\":\"<Sys",
        "{\"KeyClass\":3}",
        "{\"KeyClass\":{\"A\" \"<System.String>x\"}}",
        "[]",
        "",
    };
    for (const QByteArray& text : texts) {
        // The flags are new for each text, so a repair in one case cannot hide a difference in the
        // next.
        bool repaired = false;
        bool repairedAsJson = false;
        const std::optional<SyncObject::FieldMap> read = RecordFile::Read(text, &repaired);
        EXPECT_EQ(Described(read), Described(RecordFile::ReadJson(text, &repairedAsJson))) << text.toStdString();
        EXPECT_EQ(repaired, repairedAsJson) << text.toStdString();
        // Another thread reads as far as it may, and the main one finishes the draft to the same fields.
        if (const std::optional<RecordFile::Draft> draft = RecordFile::ReadDraft(text)) {
            EXPECT_EQ(Described(RecordFile::Finish(*draft)), Described(read)) << text.toStdString();
        }
    }
    // The description has one "=" after each key and these values contain none, so the count is
    // the number of fields. Two readers that dropped the same field would agree with each other
    // but fail here.
    EXPECT_EQ(Described(RecordFile::Read(written)).count(u'='), note.SyncData().Size());
    // Exactly two of these fields are left for Finish. A change in what a draft reads by itself
    // shows up in this number.
    EXPECT_EQ(RecordFile::ReadDraft(written)->later.size(), 2);
}

TEST_F(RecordFileTest, AFolderOfManyRecordsLoadsAsEachOfItsFilesDoes)
{
    const LogCapture log;
    constexpr int notes = 300;
    for (int number = 0; number < notes; ++number) {
        Note note;
        note.SetUniqueID(QString::number(number));
        // Odd numbers get a local time and even ones UTC, and every third note has a picture, so
        // the records differ in what they hold. The remainder by 28 keeps the day valid in
        // January.
        note.Set("When",
                 DateTime(2024, 1, 1 + number % 28, 8, 0, 0, number % 2 ? DateTimeKind::Local : DateTimeKind::Utc));
        if (number % 3 == 0)
            note.SetSelfie(std::make_shared<CloudFileReference>("https://example.com/" + QString::number(number)));
        note.Write(QString::fromUtf8("café ") + QString::number(number));
    }
    const auto place = [](const char* name) { return AppInfo::DataPath(QString("DayLog/%1.json").arg(name)); };
    ASSERT_TRUE(Files::WriteAtomically(place("damaged"), "{\"KeyClass\":{\"Notes\":\"<Sys"));
    ASSERT_TRUE(Files::WriteAtomically(place("untagged"), "{\"KeyClass\":{\"UniqueID\":\"untagged\"}}"));
    ASSERT_TRUE(Files::WriteAtomically(place("latin"), "{\"KeyClass\":{\"Notes\":\"<System.String>caf\xe9\"}}"));

    const auto loaded = SaveableSyncObject::LoadAllFromDisk<Note>();
    const QStringList paths = Files::List(AppInfo::DataPath("DayLog"), ".json");
    // The damaged file is left out. The untagged and the Latin-1 one are loaded, each with a line
    // in the log.
    ASSERT_EQ(loaded.size(), notes + 2);
    // Two positions run side by side: one over the files, one over the loaded notes, which moves
    // on only when a file gives a record by itself. So the load must also keep the order of the
    // files.
    for (size_t at = 0, read = 0; at < size_t(paths.size()); ++at) {
        const auto alone = SaveableSyncObject::CreateFromFile<Note>(paths[qsizetype(at)]);
        if (!alone)
            continue;
        ASSERT_LT(read, loaded.size());
        EXPECT_EQ(Described(loaded[read]->SyncData()), Described(alone->SyncData()))
            << paths[qsizetype(at)].toStdString();
        // A picture reference is a QObject and belongs to the thread that creates it. Made on a
        // reading thread, it would be of no use to the window's event loop.
        EXPECT_EQ(loaded[read]->Selfie()->thread(), QThread::currentThread());
        ++read;
    }
    EXPECT_TRUE(log.Contains("INVALID DayLog DATA!  damaged.json"));
    EXPECT_TRUE(log.Contains("doesn't contain type info"));
    EXPECT_TRUE(log.Contains("latin.json, " + QString::number(QFileInfo(place("latin")).size())
                             + " bytes: bytes that are not UTF-8"));
}
