/*
 * Plays commands from standard input on the app in this process and prints what each one gives
 * back. `main` settles everything the app starts from, in order: options, clock, data folder, then
 * the Qt application. `Drive` then builds the stepped frame loop, the scripted device and the
 * driver, starts the app, and feeds it one line at a time. The first `DriveError` ends the run
 * with exit code 1, so later lines are not read.
 */
#include "app/DataFolder.h"
#include "app/Options.h"
#include "base/Clock.h"
#include "driver/Driver.h"
#include "driver/fixtures/TypicalDiary.h"
#include "support/Headless.h"
#include "support/Stepping.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <iostream>
#include <optional>

namespace {

const char* const Description = R"(Runs the app without a display, on one command a line from standard input:

  tap TARGET            a press and release; TARGET is a visible text or @objectName, on screen and not covered
  scroll-to TARGET      drags the view that holds it, as a finger would, until it shows
  drag TARGET DX DY
  hold TARGET DX DY     presses for half a second, then drags
  type TEXT             key events to the focused field
  key NAME              Enter, Escape, Tab, Backspace, Up, Ctrl+A, ...
  see TEXT              waits until a text on screen contains it (one scrolled away does not count)
  exists TEXT           waits until a text contains it, on screen or scrolled away
  gone TEXT             waits until no text contains it, on screen or scrolled away
  dump                  prints each visible text and control
  shot FILE.png
  wait SECONDS          moves the app's clock on without sleeping
  barcode TEXT          holds a code before the camera of the barcode scanner
  picture KIND TEXT     the gallery's next picture shows the code (EAN-13, UPC-A, EAN-8 or QR)
  pause | resume | offline | online

Without --data-dir it uses a folder that it removes afterwards.)";

int Drive(const QCommandLineParser& parser, const Options& options)
{
    // Locals go in reverse order at the end: the driver first, then the scenes and the device, and
    // the frame loop last.
    FrameLoop loop(FrameLoop::Mode::Stepped);
    ScriptedDevice device;
    device.SetReachable(!options.offline);
    device.SetDarkMode(parser.isSet("dark"));
    SceneManager scenes;
    Driver driver(device, options.size);

    std::string line = "(start)";
    int number = 0;
    try {
        if (parser.isSet("screen"))
            driver.OpenScreen(parser.value("screen"));
        else
            driver.Boot();
        if (parser.isSet("typical")) {
            MakeTypicalDiary();
            driver.Settle();
            // The pictures' key is made of the records' server ids: online they come once the diary has reached the
            // server, and go there too.
            if (!options.offline) {
                if (!RunUntilIdle(120))
                    throw DriveError("the typical diary did not reach the server");
                MakeTypicalPictures();
                driver.Settle();
            }
        }
        while (std::getline(std::cin, line)) {
            ++number;
            // Flushed after each command, so a program that drives this through a pipe can read
            // the answer before it sends the next line.
            std::cout << driver.Run(QString::fromStdString(line)).toStdString() << std::flush;
        }
    } catch (const DriveError& error) {
        // `line` still holds the command that failed, and the driver, declared outside the `try`,
        // is still there to list the texts on screen.
        std::cerr << "line " << number << ": " << line << '\n'
                  << error.what() << "\nVisible texts: " << driver.VisibleTexts().join(" | ").toStdString() << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before the `QGuiApplication` below, which chooses its platform plugin as it is
    // constructed.
    UseHeadlessPlatform();
    Options options(Description);
    QCommandLineParser& parser = options.Parser();
    parser.addOptions({
        {"now", "The local time at which the clock starts, such as 2026-03-07T10:30.", "TIME"},
        {"dark", "The system uses its dark colour scheme."},
        {"screen", "Open this screen directly.", "NAME"},
        {"list-screens", "Print the names that --screen takes."},
        {"typical", "Once started, adds weeks of a typical user's records to the diary, as the screen tour's are; "
                    "online, once they have reached the server, with pictures of a few days, fasts and a session."},
    });
    if (const auto status = options.Read(argc, argv))
        return *status;

    // Answered before a data folder is opened or Qt is started, as the list needs neither.
    if (parser.isSet("list-screens")) {
        std::cout << Driver::ScreenNames().join(u'\n').toStdString() << '\n';
        return 0;
    }
    if (parser.isSet("screen") && !Driver::ScreenNames().contains(parser.value("screen")))
        return Options::Refuse("there is no screen \"" + parser.value("screen") + "\"; see --list-screens");
    const auto now = parser.isSet("now") ? DateTime::ParseIso(parser.value("now")) : DateTime::UtcNow();
    if (!now)
        return Options::Refuse("--now takes a time such as 2026-03-07T10:30");
    // Set before the folder is opened and the app starts, so that both find the chosen time on
    // this clock.
    Clock::Set(*now);

    // A scratch folder only when no data folder is named: a drive that is killed leaves nothing behind.
    std::optional<QTemporaryDir> scratch;
    if (options.dataDirectory.isEmpty())
        scratch.emplace();
    // Declared after `scratch`, so it is destroyed before the temporary directory is removed.
    DataFolder folder;
    const QString problem = folder.Open(scratch ? scratch->path() : options.dataDirectory);
    if (!problem.isEmpty())
        return Options::Refuse(problem);

    const QGuiApplication qt(argc, argv);
    return Drive(parser, options);
}
