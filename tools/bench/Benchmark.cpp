/*
 * Measures speed, memory and processor use of the application and its server, and prints each
 * figure beside its limit. Most figures come from scenarios played in separate processes, which
 * write lines of a name and a number that are gathered into lists by name and reduced to medians
 * or percentiles. Runs used by several figures are kept in members and made on first need, as are
 * the data folders. Figures go to standard output and the details behind them to standard error.
 */
#include "bench/Benchmark.h"

#include "base/Text.h"
#include "bench/Readings.h"
#include "device/BarcodeReader.h"
#include "driver/Driver.h"
#include "support/BarcodePictures.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>

namespace {

// Takes the nearest rank and does not interpolate. Of 15 values a share of 0.5 gives ceil(7.5) =
// 8, the eighth smallest, and a share of 1 gives the largest. The share must be above 0 and at
// most 1. The list is taken by value because it is sorted here.
double Percentile(QList<double> values, double share)
{
    if (values.isEmpty())
        throw DriveError("a scenario reported nothing");
    std::sort(values.begin(), values.end());
    return values[qsizetype(std::ceil(share * double(values.size()))) - 1];
}

// With an even count this is the lower of the two middle values, not their mean: of 4 values it is
// the second.
double Median(const QList<double>& values)
{
    return Percentile(values, 0.5);
}

// Returns the value unchanged, so that a call can be wrapped around part of a calculation.
double Noted(const QString& what, double value)
{
    std::fprintf(stderr, "  %s: %.2f\n", qPrintable(what), value);
    return value;
}

/// The median of each reading whose name begins so.
QList<double> Medians(const QMap<QString, QList<double>>& readings, const QString& prefix, bool told = true)
{
    QList<double> medians;
    QString details;
    // The prefix becomes part of a regular expression, so characters with a meaning there act as a
    // pattern. An empty prefix matches every name.
    for (const QString& name : readings.keys().filter(QRegularExpression(u'^' + prefix))) {
        medians.append(Median(readings[name]));
        details += u' ' + name.mid(prefix.size()) + u'=' + QString::number(medians.last(), 'f', 1);
    }
    // Callers that read the same readings a second time can turn this off to avoid printing the
    // list twice.
    if (told)
        std::fprintf(stderr, " %s\n", qPrintable(details));
    return medians;
}

/// The highest median among the readings whose names begin so.
double Slowest(const QMap<QString, QList<double>>& readings, const QString& prefix)
{
    // Names that begin otherwise are passed over. If none matches, the empty list makes Percentile
    // throw, so a scenario that stops reporting a reading cannot pass as fast.
    return Percentile(Medians(readings, prefix), 1);
}

} // namespace

// Without words every figure is measured; otherwise those whose name contains at least one of the
// words, so that "start_" picks the four starting times. A figure outside its limit is only
// printed as such and the rest go on, while a failed scenario throws and ends the run.
void Benchmark::Run(const QStringList& words)
{
    struct Figure {
        const char* name;
        const char* unit;
        // A function rather than a value, so that a figure left out by the words costs no run. The
        // limit comes with the value because some limits are themselves measured.
        std::function<std::pair<double, double>()> valueAndLimit;
        /// The limit is the least value, not the most.
        bool atLeast = false;
    };
    const auto floor = [this](const QString& reading) { return Noted("floor", Median(Floor()[reading])); };
    const Figure figures[] = {
        {"start_new", "ms",
         [&] {
             const auto [start, floorMs] = StartTime("one-day");
             // The limit is a multiple of the floor measured in the same rounds, so it moves with
             // the speed of the machine: a floor of 40 ms would allow 200 ms.
             return std::pair{start, 5 * floorMs};
         }},
        {"start_five_years", "ms",
         [&] {
             const auto [start, floorMs] = StartTime("five-years");
             return std::pair{start, 5 * floorMs};
         }},
        {"start_ildrun", "ms",
         [&] {
             const auto [start, floorMs] = StartTime("five-years-of-fasts", "Ildrun");
             return std::pair{start, 8 * floorMs};
         }},
        {"start_vormack", "ms",
         [&] {
             const auto [start, floorMs] = StartTime("five-years-of-sessions", "Vormack");
             return std::pair{start, 8 * floorMs};
         }},
        {"log_growth", "x",
         [&] {
             // The value is a ratio, so up to a quarter more time with five years of data is
             // accepted.
             return std::pair{LogGrowth(), 1.25};
         }},
        {"search_key", "ms",
         [&] {
             return std::pair{Slowest(Browsing(), "key_"), 16.0};
         }},
        {"open_screen", "ms",
         [&] {
             return std::pair{Slowest(Openings(), "open_"), 33.0};
         }},
        {"open_screen_median", "ms",
         [&] {
             // Shows the typical screen, where the figure before it shows the worst one. Both use
             // the same kept readings.
             return std::pair{Median(Medians(Openings(), "open_", false)), 16.0};
         }},
        {"scroll_frame", "ms",
         [&] {
             // Leaves out the slowest hundredth of the frames. Of 250 frames it takes rank
             // ceil(247.5) = 248, so the two slowest do not count.
             return std::pair{Percentile(Browsing()["frame"], 0.99), 16.0};
         }},
        {"idle_cpu", "%",
         [&] {
             return std::pair{IdleShare(), 0.5};
         }},
        {"fast_tick", "ms",
         [&] {
             // Plays the scenario for itself, because the ticks are wanted here and IdleShare
             // keeps only the processor share of its own run.
             Readings readings;
             Play(readings, "still-fasting", Diary("five-years-of-fasts"), false, "Ildrun");
             return std::pair{Median(readings["tick"]), 2.0};
         }},
        {"memory", "MB",
         [&] {
             return std::pair{Median(Browsing()["memory"]), 4 * floor("memory")};
         }},
        {"first_sync_stall", "ms",
         [&] {
             return std::pair{FirstSyncStall(), 33.0};
         }},
        {"sync_scale", "ms",
         [&] {
             return std::pair{FirstSyncStall("five-years-of-everything"), 33.0};
         }},
        {"search_server", "ms",
         [&] {
             // Printed for comparison only; the limit of this figure is fixed.
             Noted("floor", Median(ServerSearch()["floor"]));
             return std::pair{Slowest(ServerSearch(), "search_"), 8.0};
         }},
        {"suggest_server", "ms",
         [&] {
             Noted("floor", Median(ServerSearch()["floor"]));
             return std::pair{Slowest(ServerSearch(), "suggest_"), 3.0};
         }},
        {"search_foods_server", "ms",
         [&] {
             return std::pair{Slowest(ServerSearch(), "searchfoods_"), 20.0};
         }},
        {"search_load", "/s",
         [&] {
             // The runs with two and four processes are told but not judged. Only the rate with
             // one process is held against the limit, which is a least value here.
             Noted("2 processes", Median(ServerSearch()["load_2"]));
             Noted("4 processes", Median(ServerSearch()["load_4"]));
             return std::pair{Median(ServerSearch()["load_1"]), 100.0};
         },
         true},
        {"sync_devices", " devices",
         [&] {
             // Not kept in a member as the search readings are, since no other figure uses them.
             const Readings readings = ServerScript("sync.js", "devices saving a day a minute");
             Noted("2 processes", Median(readings["devices_2"]));
             Noted("4 processes", Median(readings["devices_4"]));
             return std::pair{Median(readings["devices_1"]), 1000.0};
         },
         true},
        {"reads_server_under_abuse", "ms",
         [&] {
             return std::pair{Slowest(ServerAbuse(), "reads_under_abuse"), 100.0};
         }},
        {"stall_server", "ms",
         [&] {
             return std::pair{Slowest(ServerAbuse(), "stall_server"), 100.0};
         }},
        {"scan_frame", "ms",
         [&] {
             return std::pair{ScanFrame(), 50.0};
         }},
    };
    for (const Figure& figure : figures) {
        const auto named = [&](const QString& word) { return QString(figure.name).contains(word); };
        if (!words.isEmpty() && std::ranges::none_of(words, named))
            continue;
        const auto [value, limit] = figure.valueAndLimit();
        // A value equal to its limit passes in both directions.
        const bool within = figure.atLeast ? value >= limit : value <= limit;
        std::printf("%s %.2f%s %.2f%s %s\n", figure.name, value, figure.unit, limit, figure.unit,
                    within           ? "ok"
                    : figure.atLeast ? "under"
                                     : "over");
        // Figures can take minutes each, so each line is sent on at once instead of waiting in the
        // buffer when the output is piped.
        std::fflush(stdout);
    }
}

// Runs one scenario to its end and appends what it reports, so repeated calls with the same
// readings collect more values under each name. A process that does not start, crashes, returns an
// error or exceeds twenty minutes throws, and its output is not read.
void Benchmark::Play(Readings& readings, const QString& scenario, const QString& folder, bool online,
                     const QString& edition)
{
    QStringList arguments = {"--scenario", scenario, "--data-dir", folder};
    if (!edition.isEmpty())
        arguments += {"--edition", edition};
    arguments +=
        online ? QStringList{"--server", qEnvironmentVariable("KINDORA_TEST_SERVER")} : QStringList{"--offline"};
    QProcess process;
    // Lets the child's messages through to the terminal while its standard output is kept for the
    // readings.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Read before the process is launched, so the time to create it counts towards the start.
    const double started = NowMs();
    // The floor is a program of its own beside this one and gets no arguments, so folder and
    // edition do not matter for it. Other scenarios run this same executable again.
    if (scenario == "floor")
        process.start(QCoreApplication::applicationDirPath() + "/bench-floor", {});
    else
        process.start(QCoreApplication::applicationFilePath(), arguments);
    constexpr int longestMs = 20 * 60 * 1000;
    if (!process.waitForFinished(longestMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw DriveError("the scenario " + scenario + " failed");

    for (const QString& line : QString(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QString name = line.section(u' ', 0, 0);
        // The child reports "ready" as a moment on the clock, not as a duration, so the launch
        // moment is taken off: launched at 1000 and ready at 1180 gives 180. This holds only while
        // both processes count from the same origin. Other readings are durations or amounts and
        // stay as they are.
        readings[name].append(line.section(u' ', 1).toDouble() - (name == "ready" ? started : 0));
    }
}

// Plays offline each time and gathers the runs into one set of readings.
Benchmark::Readings Benchmark::Repeat(int times, const QString& scenario, const QString& folder, const QString& edition)
{
    Readings readings;
    for (int time = 0; time < times; ++time)
        Play(readings, scenario, folder, false, edition);
    return readings;
}

QString Benchmark::Diary(const QString& name)
{
    // The folder is named after the diary and serves as the sign that it was written, so the
    // figures sharing a diary pay for writing it once. The scenario's name follows from it too:
    // "one-day" is written by "write-one-day".
    const QString folder = m_scratch.filePath(name);
    if (!QFile::exists(folder))
        Repeat(1, "write-" + name, folder);
    return folder;
}

// Each diary goes to an account of its own under a new unique name, so uploads do not mix on the
// server. The diary is written offline first and then uploaded in a second run on the same folder.
QString Benchmark::UploadedDiary(const QString& diary)
{
    const QString folder = m_scratch.filePath("uploaded-" + diary);
    if (!QFile::exists(folder)) {
        std::fprintf(stderr, "  uploading %s ...\n", qPrintable(diary));
        m_accounts[diary] = NewGuid() + "@example.com";
        // Child processes inherit the environment, so this has to be set before the scenarios
        // start.
        qputenv("KINDORA_BENCH_ACCOUNT", m_accounts[diary].toLatin1());
        Readings none;
        Play(none, "write-" + diary, folder);
        Play(none, "upload", folder, true);
    }
    // Set again even when nothing was uploaded, because a call for another diary may have left its
    // own account in the variable.
    qputenv("KINDORA_BENCH_ACCOUNT", m_accounts[diary].toLatin1());
    return folder;
}

const Benchmark::Readings& Benchmark::Floor()
{
    // Empty readings mean not measured yet. The folder is left empty because the floor program is
    // given none.
    if (m_floor.isEmpty())
        m_floor = Repeat(9, "floor", {});
    return m_floor;
}

const Benchmark::Readings& Benchmark::Browsing()
{
    // The frames, keys and memory are all taken from these three runs, and Openings starts from
    // them as well.
    if (m_browsing.isEmpty())
        m_browsing = Repeat(3, "browse", Diary("five-years"));
    return m_browsing;
}

std::pair<double, double> Benchmark::StartTime(const QString& diary, const QString& edition)
{
    // In turns with the floor, so that a busy moment of the machine falls on both.
    const QString folder = Diary(diary);
    // Kept apart because both programs report under the name "ready".
    Readings starts;
    Readings floors;
    for (int round = 0; round < 15; ++round) {
        Play(floors, "floor", {});
        Play(starts, "start", folder, false, edition);
    }
    const QList<double>& times = starts["ready"];
    std::fprintf(stderr, "  the runs from %.1f to %.1f ms\n", std::ranges::min(times), std::ranges::max(times));
    // The second value is the bare floor; the caller multiplies it into a limit. With 15 rounds
    // each median is the eighth smallest time.
    return {Median(times), Noted("floor", Median(floors["ready"]))};
}

const Benchmark::Readings& Benchmark::Openings()
{
    if (!m_openings.isEmpty())
        return m_openings;
    // Each screen's figure is the median of its openings, and the slowest of some ninety such medians is taken: with
    // only three openings a screen, one busy moment of the machine on two of them decided the figure.
    Readings& readings = m_openings = Browsing();
    // The reference stands for m_openings, which began as a copy of the browsing readings. These
    // rounds therefore fill the kept readings directly and leave m_browsing as it was.
    for (int time = 0; time < 5; ++time) {
        Play(readings, "open-every-screen", Diary("five-years"));
        Play(readings, "open-every-screen", Diary("five-years-of-fasts"), false, "Ildrun");
        Play(readings, "open-every-screen", Diary("five-years-of-sessions"), false, "Vormack");
        Play(readings, "browse-fasts", Diary("five-years-of-fasts"), false, "Ildrun");
        Play(readings, "browse-sessions", Diary("five-years-of-sessions"), false, "Vormack");
    }
    return readings;
}

// Divides the median time with five years of data by that with one day: 12 ms against 10 ms gives
// 1.2.
double Benchmark::LogGrowth()
{
    // In turns, so that a busy moment of the machine falls on both.
    Readings small;
    Readings large;
    for (int round = 0; round < 5; ++round) {
        Play(small, "log", Diary("one-day"));
        Play(large, "log", Diary("five-years"));
    }
    const double oneDay = Noted("one day, ms", Median(small["log"]));
    return Noted("five years, ms", Median(large["log"])) / oneDay;
}

// Returns the highest share of the four resting states, so one restless state is enough to exceed
// the limit.
double Benchmark::IdleShare()
{
    Readings readings;
    double slowest = 0;
    const auto play = [&](const char* what, const QString& scenario, const QString& folder, bool online,
                          const QString& edition) {
        Play(readings, scenario, folder, online, edition);
        // The four plays append to the same list, so the last entry is the one this play has just
        // added.
        slowest = std::max(slowest, Noted(what, readings["cpu"].last()));
    };
    play("offline", "still", Diary("five-years"), false, {});
    // UploadedDiary runs before the play begins and leaves its account in the environment, which
    // the online process inherits.
    play("online", "still", UploadedDiary(), true, {});
    play("a running fast", "still-fasting", Diary("five-years-of-fasts"), false, "Ildrun");
    play("a running session", "still-exercising", Diary("five-years-of-sessions"), false, "Vormack");
    return slowest;
}

const Benchmark::Readings& Benchmark::ServerSearch()
{
    // Several figures read different names from this one run of the script, so it is kept after
    // the first.
    if (m_serverSearch.isEmpty())
        m_serverSearch = ServerScript("search.js", "the server's search, with 500,000 more documents too");
    return m_serverSearch;
}

// Reads the same lines of name and number as Play, but takes every value as it stands, since the
// scripts' readings get no launch time taken off. Failure and the time limit are treated as there.
Benchmark::Readings Benchmark::ServerScript(const QString& script, const QString& what)
{
    std::fprintf(stderr, "  timing %s ...\n", qPrintable(what));
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start("node", {KINDORA_SOURCE_DIR "/server/bench/" + script});
    constexpr int longestMs = 20 * 60 * 1000;
    if (!process.waitForFinished(longestMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw DriveError("the server's benchmark " + script + " failed");
    Readings readings;
    for (const QString& line : QString(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        readings[line.section(u' ', 0, 0)].append(line.section(u' ', 1).toDouble());
    return readings;
}

// Kept because both the reads and the stalls under load are taken from the same run.
const Benchmark::Readings& Benchmark::ServerAbuse()
{
    if (m_serverAbuse.isEmpty())
        m_serverAbuse = ServerScript("abuse.js", "another user's reads while one account attacks the server");
    return m_serverAbuse;
}

// Measures a device that has no data yet: each round uses a new folder, logs in and then downloads
// what the uploaded diary holds. The result is the median of all stalls reported over the three
// devices.
double Benchmark::FirstSyncStall(const QString& diary)
{
    // Called for its effects, not its folder: the data must be on the server and the account in
    // the environment before a device logs in.
    UploadedDiary(diary);
    const bool everything = diary != u"five-years";
    Readings readings;
    for (int device = 0; device < 3; ++device) {
        const QString folder = m_scratch.filePath(diary + "-new-device-" + QString::number(device));
        // Has to come before the download in the same folder, which carries on with the account
        // logged in here.
        Play(readings, "log-in", folder, true);
        Play(readings, everything ? "download-everything" : "download", folder, true);
    }
    return Median(readings["stall"]);
}

// Times a frame with a code and one without, because finding nothing can cost a different effort
// from finding a code, and the slower of the two counts.
double Benchmark::ScanFrame()
{
    // A camera's frame, once with a package's code in the middle and once without any.
    QImage frame(1280, 720, QImage::Format_RGB32);
    frame.fill(QColor(120, 110, 100));
    // Painting on the copy leaves the plain frame without a code.
    QImage withCode = frame;
    // The painter lives only for this statement, so the drawing is finished before the picture is
    // read.
    QPainter(&withCode).drawImage(QRect(400, 260, 480, 190),
                                  QImage(WriteBarcodePicture(m_scratch.path(), "EAN-13", "4006381333931")));
    // Checked before the timing, so the readings named "code" stand for frames that are really
    // read.
    if (BarcodeReader::Read(withCode) != "4006381333931")
        throw DriveError("the frame's code was not read");
    Readings readings;
    for (const auto& [name, picture] : {std::pair{"code", withCode}, std::pair{"none", frame}}) {
        for (int read = 0; read < 15; ++read) {
            QElapsedTimer timer;
            timer.start();
            BarcodeReader::Read(picture);
            // From nanoseconds to milliseconds, in which the limit is given.
            readings[name].append(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    // The empty prefix takes in both names, so this is the higher of the two medians.
    return Slowest(readings, "");
}
