#include "app/Scenes.h"
#include "backend/account/FitnessUser.h"
#include "backend/services/SaveSystem.h"
#include "base/AppInfo.h"
#include "base/Deployment.h"
#include "driver/Geometry.h"
#include "driver/Items.h"
#include "driver/Previews.h"
#include "driver/fixtures/TypicalDiary.h"
#include "driver/tools/DeveloperScreens.h"
#include "engine/SceneManager.h"
#include "shell/startup/QuickStart.h"
#include "support/Sandbox.h"
#include "ui/stack/ScreenRegistry.h"
#include "ui/stack/UIManager.h"

#include <QDir>
#include <QDirIterator>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QtTest/qtestmouse.h>

// The tour: every screen of every edition that shows it, on an empty diary and on a typical one, at the four sizes,
// light and dark, checked for what a person would call a broken layout on the frame that first shows it, once its
// deferred content has come, and once its main view has been scrolled to the end as a finger would.

namespace {

const std::array sizes{QSize(360, 640), QSize(390, 844), QSize(820, 1180), QSize(1180, 820)};

/// One opening of one screen.
struct Visit {
    QString screen;
    QString edition;
    bool typical = false;
    QSize size;
    /// Through the button of the home screen's bar that opens it, rather than pushed by name with its sample content.
    bool byBar = false;

    QString Name() const
    {
        return QString("%1 (%2, %3 diary, opened at %4x%5%6)")
            .arg(screen, edition, typical ? "typical" : "empty")
            .arg(size.width())
            .arg(size.height())
            .arg(byBar ? ", from the bar" : "");
    }
};

/// A fault that is known and waits for its mend, keyed by screen and size. An empty size or edition matches any;
/// `finding` is a regular expression that the failure's text contains. Remove an entry once its mend has landed
/// (KINDORA_TOUR_KNOWN=0 shows whether it still turns up).
struct KnownFault {
    QString screen;
    QString size;
    QString edition;
    QString finding;
    /// What a person sees.
    const char* fault;
};

const std::vector<KnownFault>& KnownFaults()
{
    static const std::vector<KnownFault> known{};
    return known;
}

const KnownFault* Known(const Visit& visit, QSize shown, const QString& failure)
{
    // KINDORA_TOUR_KNOWN=0 shows the known faults too, to see which of them a mend has ended.
    static const bool ignored = qEnvironmentVariable("KINDORA_TOUR_KNOWN") == u"0";
    if (ignored)
        return nullptr;
    const QString size = QString("%1x%2").arg(shown.width()).arg(shown.height());
    for (const KnownFault& known : KnownFaults()) {
        if ((known.screen.isEmpty() || known.screen == visit.screen) && (known.size.isEmpty() || known.size == size)
            && (known.edition.isEmpty() || known.edition == visit.edition)
            && QRegularExpression(known.finding).match(failure).hasMatch())
            return &known;
    }
    return nullptr;
}

/// The editions whose app shows the screen: the fasting and exercise screens in their own edition's app, the
/// developers' galleries once, the rest in the three diet editions.
QStringList EditionsOf(const QString& screen)
{
    const QString scene = EditionSceneOf(screen);
    if (scene == u"FastMain")
        return {"Ildrun"};
    if (scene == u"VormackMain")
        return {"Vormack"};
    const ScreenTemplate* source = ScreenRegistry::Instance().Find(screen);
    const QString view = source ? source->view.path() : QString();
    if (view.contains("/Kindora/Driver/") || view.contains("/Kindora/Charts/") || screen == SceneOnlyStartup)
        return {"Tressin"};
    return {"Tressin", "Zolvi", "Quandel"};
}

/// The screens that a bar button of the edition's home opens: the tour reaches them that way.
QString BarButtonFor(const QString& screen)
{
    static const QHash<QString, QString> buttons = {
        {"FoodLogWindow", "@DayLogsButton"},     {"StatsWindow", "@ProgressButton"},
        {"UserProfileWindow", "@ProfileButton"}, {"MainMenu", "@MenuButton"},
        {"IldrunSchedule", "@ScheduleButton"},   {"LogsScreen", "@HistoryButton"},
        {"IldrunMainMenu", "@MenuButton"},       {"ExerciseLogsWindow", "@HistoryButton"},
        {"ExerciseStats", "@ProgressButton"},    {"VormackMainMenu", "@MenuButton"},
    };
    return buttons.value(screen);
}

/// How the shards divide the tour: each edition's visits are dealt out among its own shards, so that a shard makes the
/// typical diary of one edition only.
const std::vector<std::pair<QString, int>>& TourShards()
{
    static const std::vector<std::pair<QString, int>> shards = {
        {"Tressin", 24}, {"Zolvi", 20}, {"Quandel", 20}, {"Ildrun", 4}, {"Vormack", 6},
    };
    return shards;
}

/// One opening of each screen of the edition, on each diary and each way of reaching it; the size that it opens at
/// turns with each, so that every size has openings of its own, and the window is turned through the others.
std::vector<Visit> VisitsOf(const QString& edition, int shard, int shards)
{
    std::vector<Visit> visits;
    int dealt = 0;
    // KINDORA_TOUR_SCREEN=Name tours one screen alone, in the first shard of each edition that shows it.
    const QString only = qEnvironmentVariable("KINDORA_TOUR_SCREEN");
    const QStringList screens = Driver::ScreenNames();
    for (qsizetype index = 0; index < screens.size(); ++index) {
        const QString& screen = screens[index];
        const QStringList editions = EditionsOf(screen);
        if (!editions.contains(edition) || (!only.isEmpty() && screen != only))
            continue;
        // A screen that the bar opens is also opened by name, as its sample content arrives after it.
        int way = 0;
        for (const bool byBar : {false, true}) {
            for (const bool typical : {false, true}) {
                if (byBar && BarButtonFor(screen).isEmpty())
                    continue;
                const auto first = size_t(index + editions.indexOf(edition) + way++) % sizes.size();
                if ((only.isEmpty() ? dealt++ % shards : 0) == shard)
                    visits.push_back({screen, edition, typical, sizes[first], byBar});
            }
        }
    }
    return visits;
}

void CopyFolder(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString copy = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(copy).path());
        QFile::copy(file, copy);
    }
}

class ScreenTour : public Sandbox, public testing::WithParamInterface<std::pair<QString, int>> {
protected:
    /// One fault seen at one size.
    struct Seen {
        QSize size;
        QString text;
    };

    /// Starts the app on an empty data folder or on a copy of the typical diary, at the visit's first size, and opens
    /// the screen the way a person reaches it; then turns the window through the other sizes, light and dark in turn
    /// (a screen follows both as it does a fresh start). Returns the faults that it shows at each moment.
    std::vector<Seen> Tour(const Visit& visit)
    {
        const QString folder = visit.typical ? TypicalFolder(visit.edition) : QString();
        Restart(QString("visit%1").arg(++m_visits));
        if (!folder.isEmpty()) {
            CopyFolder(folder, AppInfo::Current().DataDirectory);
            // The device's store was read before the copy: its user, who has an account, has seen the grid's notice
            // of the new version.
            SaveSystem::SetBool("ShowV9Features", false);
        }
        AppInfo::Current().ProductName = visit.edition;
        TheDevice().SetReachable(false);
        TheDevice().SetDarkMode(false);
        RegisterDeveloperScreens();
        RegisterScenes();
        Driver app(TheDevice(), visit.size);

        std::vector<Seen> faults;
        QSize shown = visit.size;
        // KINDORA_TOUR_SHOTS=FOLDER keeps a picture of each moment, for a person to look at.
        const QString shots = qEnvironmentVariable("KINDORA_TOUR_SHOTS");
        bool dark = false;
        const auto check = [&](Geometry::Moment moment, const QString& moment_) {
            const QSize size = app.Window().size();
            const QString when =
                QString("%1x%2 %3, %4").arg(size.width()).arg(size.height()).arg(dark ? "dark" : "light", moment_);
            if (!shots.isEmpty())
                app.Shot(QString("%1/%2-%3-%4-%5.png")
                             .arg(shots, visit.screen + (visit.byBar ? "-bar" : ""), visit.edition,
                                  visit.typical ? "typical" : "empty",
                                  QString(when).replace(QRegularExpression("[ ,]+"), "-")));
            if (qEnvironmentVariableIsSet("KINDORA_TOUR_PAINTED"))
                qInfo().noquote() << visit.Name() << when << '\n' << Geometry::Painted(app.Window());
            for (const Geometry::Fault& fault : Geometry::Check(app.Window(), moment))
                faults.push_back({size, when + ": " + fault.message});
        };
        try {
            Open(app, visit, [&](int frame) {
                // As drawn: what a frame makes while it is drawn shows on it before any layout has placed it.
                (void)app.Window().grabWindow();
                check(Geometry::Moment::FirstFrame, QString("frame %1").arg(frame));
            });
            const auto first = std::ranges::find(sizes, visit.size);
            for (size_t turn = 0; turn < sizes.size(); ++turn) {
                const QSize size = sizes[size_t(first - sizes.begin() + turn) % sizes.size()];
                if (turn > 0) {
                    dark = !dark;
                    TheDevice().SetDarkMode(dark);
                    BackToTop(app);
                    shown = size;
                    app.Resize(size);
                }
                check(Geometry::Moment::Still, "still");
                if (ScrollToEnd(app))
                    check(Geometry::Moment::ScrolledToEnd, "scrolled to the end");
            }
            app.Close();
        } catch (const DriveError& error) {
            // The window may be gone: a close that warned has already let go of the app.
            faults.push_back({shown, QString("could not be toured: ") + error.what()});
        }
        return faults;
    }

private:
    /// Calls `frame` on each of the first frames that show the screen, before it settles.
    void Open(Driver& app, const Visit& visit, const std::function<void(int)>& frame)
    {
        if (const QString button = BarButtonFor(visit.screen); visit.byBar) {
            LoadPreviewScene();
            AwaitHome(app);
            if (visit.typical)
                MakeTypicalFriends();
            const QPoint middle = Items::RectangleOf(app.Reach(button)).center().toPoint();
            QTest::mouseClick(&app.Window(), Qt::LeftButton, {}, middle);
        } else {
            LoadSceneFor(visit.screen);
            app.Settle();
            if (visit.typical)
                MakeTypicalFriends();
            if (const QString scene = EditionSceneOf(visit.screen);
                !scene.isEmpty() && SceneManager::Instance().ActiveSceneName() != scene) {
                SceneManager::Instance().LoadScene(scene);
                app.Settle();
            }
            PushPreview(visit.screen);
        }
        // The push makes the screen, and its view shows on the next frame; what it defers comes on the frames after.
        StepFrames();
        for (int shown = 1; shown <= 3; ++shown) {
            StepFrames();
            frame(shown);
        }
        app.Settle();
    }

    static void AwaitHome(Driver& app)
    {
        if (!RunUntil([] { return HomeShows(); }, 30))
            throw DriveError("the edition's home screen did not come");
        app.Settle();
    }

    /// Flicks the main view up, as a finger would, until it is at its end; false when nothing scrolls.
    static bool ScrollToEnd(Driver& app)
    {
        QQuickItem* view = Geometry::MainView(app.Window());
        if (!view)
            return false;
        for (int flick = 0; flick < 12 && view && !view->property("atYEnd").toBool(); ++flick) {
            const QRectF area = Items::RectangleOf(view) & QRectF(QPointF(), app.Window().size());
            const QPoint from(int(area.center().x()), int(area.bottom() - area.height() / 8));
            const QPoint distance(0, -int(area.height() * 3 / 4));
            QTest::mousePress(&app.Window(), Qt::LeftButton, {}, from);
            for (int move = 1; move <= 6; ++move) {
                QTest::mouseMove(&app.Window(), from + distance * (move / 6.0), 16);
                StepFrames();
            }
            QTest::mouseRelease(&app.Window(), Qt::LeftButton, {}, from + distance, 16);
            app.Settle();
            view = Geometry::MainView(app.Window());
        }
        return true;
    }

    /// Puts the main view back at its beginning, as the screen opens, before the window takes another size.
    static void BackToTop(Driver& app)
    {
        if (QQuickItem* view = Geometry::MainView(app.Window()))
            view->setProperty("contentY", view->property("originY"));
    }

    /// The data folder of a typical diary of the edition, made once; the visits start offline on a copy. The diary
    /// reaches the test server once, as a user's would, so that its records and its account have the server ids that
    /// the key of its pictures of days, fasts and sessions is made of; the pictures stay on the device.
    QString TypicalFolder(const QString& edition)
    {
        if (m_typical.contains(edition))
            return m_typical[edition];
        Restart("typical" + edition);
        AppInfo::Current().ProductName = edition;
        const QString server = std::exchange(Deployment::Current().ServerURL, TestServerUrl());
        const auto restore = qScopeGuard([&server] { Deployment::Current().ServerURL = server; });
        TheDevice().SetReachable(true);
        RegisterDeveloperScreens();
        RegisterScenes();
        LoadPreviewScene();
        if (!RunUntil([] { return HomeShows(); }, 30))
            throw DriveError("the typical diary's start did not end");
        if (!FitnessUser::HasParseUser()) {
            std::optional<bool> failed;
            FitnessUser::Instance->CreateAnonUser(
                {Scene(), [&failed](bool result, const QString&) { failed = result; }});
            if (!RunUntil([&failed] { return failed.has_value(); }, 60) || *failed)
                throw DriveError("the typical diary's account was not made");
        }
        MakeTypicalDiary();
        if (!RunUntilIdle(120))
            throw DriveError("the typical diary did not reach the server");
        TheDevice().SetReachable(false);
        MakeTypicalPictures();
        (void)RunUntilIdle(10);
        const QString folder = AppInfo::Current().DataDirectory;
        Restart("spare");
        return m_typical[edition] = folder;
    }

    static bool HomeShows()
    {
        return QuickStart::Instance && QuickStart::Instance->IsStarted() && UIManager::ManagerInstance
               && UIManager::ManagerInstance->CurrentState();
    }

    int m_visits = 0;
    QHash<QString, QString> m_typical;
};

TEST_P(ScreenTour, LaysOutEveryScreenRight)
{
    const auto& [edition, shard] = GetParam();
    const auto total =
        std::ranges::find_if(TourShards(), [&](const auto& one) { return one.first == edition; })->second;
    QStringList unexpected;
    for (const Visit& visit : VisitsOf(edition, shard, total)) {
        QStringList said;
        for (const auto& [size, fault] : Tour(visit)) {
            if (!Known(visit, size, fault) && !said.contains(fault))
                said.append(fault);
        }
        for (const QString& fault : said)
            unexpected.append(visit.Name() + ", " + fault);
    }
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join('\n').toStdString();
}

using PlantedWrappedHint = Sandbox;

TEST_F(PlantedWrappedHint, IsCutWhereItsLinesRunOutOfItsRow)
{
    // A card of two rows over a phone's screen: the first row's hint wraps onto a second line, which a row held at a
    // fixed height lets run into the next one.
    const struct {
        const char* height;
        bool cut;
    } cases[]{{"48", true}, {"Math.max(48, implicitContentHeight + topPadding + bottomPadding)", false}};
    for (const auto& [height, cut] : cases) {
        SCOPED_TRACE(height);
        Restart(QString("planted%1").arg(cut));
        TheDevice().SetReachable(false);
        RegisterDeveloperScreens();
        RegisterScenes();
        Driver app(TheDevice(), QSize(360, 640));
        app.OpenScreen("HelpMenu");
        QQuickItem* screen = app.Reach("@Title")->parentItem()->parentItem();
        QQmlComponent component(qmlEngine(screen));
        component.setData(QString(R"(import QtQuick
import Kindora.Ui
Rectangle {
    anchors.fill: parent
    color: Theme.background
    Card {
        x: 16
        y: 100
        width: parent.width - 32
        padding: 0
        spacing: 0
        ListRow {
            implicitHeight: %1
            text: "Weigh-In Fasts"
            subtitle: "Fasts this long ask for your weight"
            value: "36 hours"
            chevron: true
        }
        ListRow {
            text: "Next Fast Reminder"
            divider: true
        }
    }
})")
                              .arg(height)
                              .toUtf8(),
                          {});
        auto* planted = qobject_cast<QQuickItem*>(component.create(qmlContext(screen)));
        ASSERT_TRUE(planted) << component.errorString().toStdString();
        planted->setParent(screen);
        planted->setParentItem(screen);
        planted->setZ(1000);
        app.Settle();
        QStringList found;
        for (const Geometry::Fault& fault : Geometry::Check(app.Window(), Geometry::Moment::Still)) {
            if (fault.message.contains("Fasts this long"))
                found.append(fault.message);
        }
        if (cut) {
            EXPECT_TRUE(found.filter(QRegularExpression("^its wrapped lines run out of ListRow")).size() == 1)
                << found.join('\n').toStdString();
        } else {
            EXPECT_EQ(found, QStringList()) << found.join('\n').toStdString();
        }
        delete planted;
        app.Close();
    }
}

std::vector<std::pair<QString, int>> AllShards()
{
    std::vector<std::pair<QString, int>> all;
    for (const auto& [edition, count] : TourShards()) {
        for (int shard = 0; shard < count; ++shard)
            all.emplace_back(edition, shard);
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Tour, ScreenTour, testing::ValuesIn(AllShards()), [](const auto& info) {
    return info.param.first.toStdString() + "_" + std::to_string(info.param.second);
});

} // namespace
