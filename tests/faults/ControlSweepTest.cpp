#include "app/Scenes.h"
#include "base/AppInfo.h"
#include "driver/Driver.h"
#include "driver/Items.h"
#include "driver/Previews.h"
#include "driver/fixtures/TypicalDiary.h"
#include "support/Sandbox.h"
#include "ui/stack/ScreenRegistry.h"
#include "ui/stack/UIManager.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <iostream>
#include <private/qqmldata_p.h>

namespace {

/// The sweep runs in this many parts side by side.
constexpr int Shards = 60;

/// A control that a tap leaves as it was, by design: on a screen ("" for any), by object name or accessible name.
struct Inert {
    const char* screen;
    const char* control;
    const char* reason;
};

const char* const ShownScreensButton = "the bar's button of the screen that shows";
const char* const FocusedField = "the field has the keyboard as the screen opens";
const char* const ChosenAlready = "the choice that the screen opens on";

const std::vector<Inert> InertControls = {
    {"FoodGrid", "FoodGridButton", ShownScreensButton},
    {"v8FoodGrid", "FoodGridButton", ShownScreensButton},
    {"FoodLogWindow", "DayLogsButton", ShownScreensButton},
    {"UserProfileWindow", "ProfileButton", ShownScreensButton},
    {"MainMenu", "MenuButton", ShownScreensButton},
    {"IldrunMainMenu", "MenuButton", ShownScreensButton},
    {"IldrunSchedule", "ScheduleButton", ShownScreensButton},
    {"LogsScreen", "HistoryButton", ShownScreensButton},
    {"ExerciseLogsWindow", "HistoryButton", ShownScreensButton},
    {"VormackSelectEditor", "PlansButton", ShownScreensButton},
    {"VormackGrid", "PlansButton", ShownScreensButton},
    {"VormackMainMenu", "MenuButton", ShownScreensButton},
    {"ExerciseStats", "ProgressButton", ShownScreensButton},
    {"ContactFormWindow", "ContactEmailInput", FocusedField},
    {"ContactUsPopup", "TextField", FocusedField},
    {"HeightPopup", "FeetInput", FocusedField},
    {"NumberPopupText", "InputField", FocusedField},
    {"StringPopup", "TextField", FocusedField},
    {"MultiLineStringPopup", "TextField", FocusedField},
    {"v8QuickPortionPopup", "InputField", FocusedField},
    {"v9QuickPortionPopup", "CarbInput", FocusedField},
    {"PortionPanelWindow", "PortionButton1", ChosenAlready},
    {"MealPortionWindow", "PortionButton1", ChosenAlready},
    {"PortionPanelWindowV8", "PortionButton5", ChosenAlready},
    {"PortionPanelWindow", "Breakfast", ChosenAlready},
    {"PortionPanelWindowV8", "Breakfast", ChosenAlready},
    {"PortionPopup", "ServingSize", FocusedField},
    {"MealTimeSelectionPopup", "Lunch", ChosenAlready},
    {"ExercisePickerWindow", "Category1", ChosenAlready},
    {"ExerciseStats", "Category0", ChosenAlready},
    {"StatsWindow", "30 Days", ChosenAlready},
    {"BMRCalculator", "Male", ChosenAlready},
    {"BMRCalculator", "Pounds, feet", ChosenAlready},
    {"MealPortionWindow", "SubmitButton",
     "opened by itself it has no meal to add to: the meal creator that opens it takes the answer"},
    {"PortionPanelWindowV8", "EatButton",
     "it logs through the older grid, which is not the home screen when the panel is opened by itself"},
    {"NutritionEditorWindow", "SearchButton",
     "offline the catalogue cannot be searched, and a search without hits shows nothing"},
};

/// The diary that a screen is opened on: a typical one of the edition whose scene it runs in.
void SetUpTypicalDiary(const QString& screen)
{
    const QString scene = EditionSceneOf(screen);
    if (scene == u"FastMain")
        MakeTypicalFastingDiary();
    else if (scene == u"VormackMain")
        MakeTypicalExerciseDiary();
    else
        MakeTypicalDietDiary();
}

/// Everything that a tap could change that a person sees or that is kept.
struct Snapshot {
    QStringList stack;
    QStringList shown;
    QStringList stored;
    QStringList asked;

    bool operator==(const Snapshot&) const = default;
};

/// The properties of a shown item whose change a person sees.
const char* const Watched[] = {"checked",  "on",       "selected", "value",         "currentIndex", "text",
                               "contentX", "contentY", "position", "cursorVisible", "count",        "state",
                               "name",     "source",   "color",    "opacity"};

QString Line(QQuickItem* item)
{
    QString line = QString(item->metaObject()->className()) + '@' + item->objectName();
    if (const QString text = Items::TextOf(item); !text.isEmpty()) {
        const QRect area = Items::RectangleOf(item).toRect();
        line += QString(" \"%1\" %2,%3").arg(text).arg(area.x()).arg(area.y());
    }
    for (const char* name : Watched) {
        if (item->metaObject()->indexOfProperty(name) >= 0)
            line += QString(" %1=%2").arg(name, item->property(name).toString());
    }
    return line;
}

Snapshot Take(const Driver& app, const ScriptedDevice& device)
{
    Snapshot snapshot;
    snapshot.stack.append(SceneManager::Instance().ActiveSceneName());
    if (UIManager::ManagerInstance) {
        for (const UIState* screen : UIManager::ManagerInstance->Stack())
            snapshot.stack.append(screen->objectName());
    }
    for (QQuickItem* item : Items::OnScreen(app.Window()))
        snapshot.shown.append(Line(item));
    Device::Instance().Preferences().Save();
    const QString folder = AppInfo::Current().DataDirectory;
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        (void)file.open(QIODevice::ReadOnly);
        snapshot.stored.append(file.fileName().mid(folder.size()) + ' '
                               + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex());
    }
    snapshot.stored.sort();
    snapshot.asked = {QString::number(device.notifications.size()),
                      QString::number(device.openedUrls.size()),
                      QString::number(device.mails.size()),
                      QString::number(device.mailFiles.size()),
                      QString::number(device.gallery.size()),
                      device.sharedFiles.join(u' '),
                      device.clipboard,
                      QString::number(device.reviewRequests),
                      QString::number(device.timesLeft),
                      QString::number(device.scanning),
                      QString::number(device.permissions.size())};
    return snapshot;
}

/// A control as the sweep names it: its kind, object name and accessible name, and which of its like it is.
struct ControlKey {
    QString name;
    int among = 0;

    QString Text() const { return among ? name + QString(" #%1").arg(among + 1) : name; }
};

QString NameOf(QQuickItem* control)
{
    QString name = control->objectName().isEmpty() ? QString() : '@' + control->objectName();
    if (const QString accessible = Items::AccessibleNameOf(control); !accessible.isEmpty())
        name += (name.isEmpty() ? "" : " ") + ('"' + accessible.left(50) + '"');
    return name.isEmpty() ? control->metaObject()->className() : name;
}

/// QML warnings that a tap on the screen gives, each a fault of its own that is known and to be mended, and until
/// then not one of the sweep's.
/// None is known now.
const std::map<QString, std::string> KnownWarnings = {};

/// Where the control is declared: its file, line and column. The rows of one list share it.
QString DeclarationOf(const QQuickItem* control)
{
    const QQmlData* data = QQmlData::get(control);
    const QQmlContext* context = qmlContext(control);
    if (!data || !context)
        return {};
    return context->baseUrl().toString() + QString(":%1:%2").arg(data->lineNumber).arg(data->columnNumber);
}

/// Of the controls declared in one place, such as the tiles of a grid or the rows of a list, so many are tapped: they
/// share their code, and the first of them stand for the rest.
constexpr int MostOfOneDeclaration = 3;

/// The enabled controls that a finger can press on the screen as it opens, in the order in which they are drawn.
QList<std::pair<ControlKey, QQuickItem*>> ControlsOf(const Driver& app)
{
    QList<std::pair<ControlKey, QQuickItem*>> controls;
    QHash<QString, int> seen;
    QHash<QString, int> declared;
    for (QQuickItem* item : Items::OnScreen(app.Window())) {
        if (!Items::IsControl(item) || !Items::IsPressable(item))
            continue;
        if (const QString declaration = DeclarationOf(item);
            !declaration.isEmpty() && ++declared[declaration] > MostOfOneDeclaration)
            continue;
        const QString name = NameOf(item);
        controls.append({ControlKey{name, seen[name]++}, item});
    }
    return controls;
}

const Inert* InertEntry(const QString& screen, const ControlKey& key)
{
    for (const Inert& entry : InertControls) {
        if (*entry.control && (!*entry.screen || screen == entry.screen)
            && (key.name == QString(entry.control) || key.name.contains('"' + QString(entry.control) + '"')
                || key.name.startsWith('@' + QString(entry.control))))
            return &entry;
    }
    return nullptr;
}

/// The screens that the sweep leaves out: the galleries that only the driver registers show controls for their looks,
/// bound to nothing, and each chart demo is the graphing suite with other data.
bool IsSwept(const QString& screen)
{
    const ScreenTemplate* source = ScreenRegistry::Instance().Find(screen);
    return source && !source->view.path().contains("/Kindora/Driver/") && !screen.endsWith("Demo");
}

class ControlSweeper : public Sandbox {
protected:
    /// What the screen shows and keeps once it has come to rest and nothing is hovered, as after a finger's tap: a
    /// new window may take a hover from where the last one was tapped, or its writes may still be landing.
    Snapshot AtRest(Driver& app)
    {
        Snapshot last = Take(app, TheDevice());
        for (int look = 0; look < 5; ++look) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(&app.Window(), &leave);
            app.Settle();
            Snapshot now = Take(app, TheDevice());
            if (now == last)
                break;
            last = std::move(now);
        }
        return last;
    }

    /// The screen, opened in a fresh process on a fresh device, on a copy of the typical diary of its scene.
    Driver& Open(const QString& screen)
    {
        const QString diary = TypicalDiaryFolder(screen);
        m_app.reset();
        const QString device = QString("%1-%2").arg(screen).arg(++m_processes);
        Restart(device);
        // The device reads its preferences as it is made, so it is made again on the copied folder.
        CopyFolder(diary, AppInfo::Current().DataDirectory);
        Restart(device);
        TheDevice().SetReachable(false);
        RegisterScenes();
        m_app = std::make_unique<Driver>(TheDevice());
        // Friends live only in memory.
        m_app->OpenScreen(screen, [] { MakeTypicalFriends(); });
        return *m_app;
    }

    /// A data folder with the typical diary of the screen's scene, made once a run, without any screen on it.
    QString TypicalDiaryFolder(const QString& screen)
    {
        const QString scene = EditionSceneOf(screen);
        if (const auto made = m_diaries.find(scene); made != m_diaries.end())
            return made->second;
        m_app.reset();
        Restart(QString("diary-%1").arg(m_diaries.size()));
        TheDevice().SetReachable(false);
        RegisterScenes();
        {
            Driver app(TheDevice());
            LoadPreviewScene();
            app.Settle();
            if (!scene.isEmpty()) {
                SceneManager::Instance().LoadScene(scene);
                app.Settle();
            }
            SetUpTypicalDiary(screen);
            app.Settle();
            Device::Instance().Preferences().Save();
            app.Close();
        }
        return m_diaries[scene] = AppInfo::Current().DataDirectory;
    }

    static void CopyFolder(const QString& from, const QString& to)
    {
        for (QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString path = files.next();
            const QString copy = to + path.mid(from.size());
            QDir().mkpath(QFileInfo(copy).path());
            ASSERT_TRUE(QFile::copy(path, copy)) << copy.toStdString();
        }
    }

    /// Taps each control of the screen once, each on a fresh opening unless the tap before changed nothing, and
    /// returns a line for each tap that changed nothing and is not listed as inert.
    QStringList Sweep(const QString& screen, const std::function<void(Driver&)>& plant = {})
    {
        QStringList dead;
        Driver* app = &Open(screen);
        if (plant)
            plant(*app);
        const qsizetype count = ControlsOf(*app).size();
        bool fresh = true;
        for (qsizetype at = 0; at < count; ++at) {
            if (!fresh) {
                app = &Open(screen);
                if (plant)
                    plant(*app);
            }
            const auto controls = ControlsOf(*app);
            if (at >= controls.size()) {
                dead.append(screen + " opened with fewer controls the second time");
                break;
            }
            const auto& [key, control] = controls[at];
            const Snapshot before = AtRest(*app);
            app->Tap(control);
            ++m_tapped;
            // What a tap sets off may wait a moment, such as a switch to another edition's scene.
            bool changed = Take(*app, TheDevice()) != before;
            if (!changed) {
                app->Wait(1.5);
                changed = Take(*app, TheDevice()) != before;
            }
            fresh = !changed;
            if (!changed && !InertEntry(screen, key))
                dead.append(screen + ": a tap on " + key.Text() + " changes nothing that shows or is kept");
        }
        m_app->Close();
        return dead;
    }

    void TearDown() override { m_app.reset(); }

    std::unique_ptr<Driver> m_app;
    std::map<QString, QString> m_diaries;
    int m_processes = 0;
    int m_tapped = 0;
};

class ControlSweep : public ControlSweeper, public testing::WithParamInterface<int> {};

using PlantedDeadButton = ControlSweeper;

TEST_F(PlantedDeadButton, IsTheOneControlThatTheSweepReports)
{
    // A button bound to nothing, laid over a dialog whose own buttons all do something.
    const auto plant = [](Driver& app) {
        QQuickItem* content = app.Window().contentItem();
        QQmlEngine* engine = nullptr;
        for (const QQuickItem* item : Items::OnScreen(app.Window()))
            engine = engine ? engine : qmlEngine(item);
        ASSERT_TRUE(engine);
        QQmlComponent component(engine);
        component.setData("import Kindora.Ui\nButton { objectName: \"PlantedButton\"; text: \"Planted\" }", {});
        auto* button = qobject_cast<QQuickItem*>(component.create());
        ASSERT_TRUE(button) << component.errorString().toStdString();
        button->setParent(content);
        button->setParentItem(content);
        button->setZ(1000);
        app.Settle();
    };
    EXPECT_EQ(Sweep("Popup", plant),
              QStringList("Popup: a tap on @PlantedButton \"Planted\" changes nothing that shows or is kept"));
    EXPECT_GT(m_tapped, 1);
}

// KINDORA_SWEEP_SCREEN=NAME sweeps that one screen, in the first part.
TEST_P(ControlSweep, EveryControlOfEveryScreenDoesSomethingWhenTapped)
{
    QStringList names = Driver::ScreenNames();
    if (const QString only = qEnvironmentVariable("KINDORA_SWEEP_SCREEN"); !only.isEmpty())
        names = {only};
    names.removeIf([](const QString& screen) { return !IsSwept(screen); });
    for (qsizetype index = GetParam(); index < names.size(); index += Shards) {
        const QString& screen = names[index];
        try {
            for (const QString& line : Sweep(screen))
                ADD_FAILURE() << line.toStdString();
        } catch (const DriveError& error) {
            const std::string what = error.what();
            if (const auto known = KnownWarnings.find(screen);
                known != KnownWarnings.end() && what.find(known->second) != std::string::npos)
                std::cout << screen.toStdString() << ", known: " << what << std::endl;
            else
                ADD_FAILURE() << screen.toStdString() << ": " << what;
        }
    }
    std::cout << m_tapped << " controls tapped" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Shards, ControlSweep, testing::Range(0, Shards));

} // namespace
