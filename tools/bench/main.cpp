#include "app/DataFolder.h"
#include "app/Options.h"
#include "bench/Benchmark.h"
#include "bench/Scenarios.h"
#include "driver/Driver.h"
#include "support/Headless.h"

#include <QGuiApplication>

namespace {

/// One scenario in this process: what the benchmark starts, and what to put under a profiler.
int PlayAlone(int argc, char** argv)
{
    Options options("Plays one scenario of the benchmarks on a data folder.");
    options.Parser().addOption({"scenario", "One of those in Scenarios.cpp.", "NAME"});
    if (const auto status = options.Read(argc, argv))
        return *status;
    DataFolder folder;
    if (const QString problem =
            options.dataDirectory.isEmpty() ? "--data-dir is missing" : folder.Open(options.dataDirectory);
        !problem.isEmpty())
        return Options::Refuse(problem);

    const QGuiApplication qt(argc, argv);
    PlayScenario(options.Parser().value("scenario"), options.offline);
    return 0;
}

} // namespace

// bench [NAME...] prints "name value limit ok|over" for each figure.
int main(int argc, char** argv)
try {
    UseHeadlessPlatform();
    // Without a display to pace it, Qt would idle for 5 ms before each frame.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    if (argc > 1 && argv[1][0] == '-')
        return PlayAlone(argc, argv);
    const QCoreApplication qt(argc, argv);
    Benchmark().Run(QCoreApplication::arguments().mid(1));
    return 0;
} catch (const DriveError& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
}
