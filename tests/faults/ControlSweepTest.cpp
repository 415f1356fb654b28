#include "app/Scenes.h"
#include "base/AppInfo.h"
#include "driver/Driver.h"
#include "driver/Items.h"
#include "driver/Previews.h"
#include "driver/fixtures/TypicalDiary.h"
#include "support/Sandbox.h"
#include "ui/stack/UIManager.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <iostream>

namespace {

/// The sweep runs in this many parts side by side.
constexpr int Shards = 8;

/// A control that a tap leaves as it was, by design: on a screen ("" for any), by object name or accessible name.
struct Inert {
    const char* screen;
    const char* control;
    const char* reason;
};

const std::vector<Inert> InertControls = {};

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
                               "contentX", "contentY", "position", "cursorVisible", "count",        "state"};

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

/// The enabled controls that a finger can press on the screen as it opens, in the order in which they are drawn.
QList<std::pair<ControlKey, QQuickItem*>> ControlsOf(const Driver& app)
{
    QList<std::pair<ControlKey, QQuickItem*>> controls;
    QHash<QString, int> seen;
    for (QQuickItem* item : Items::OnScreen(app.Window())) {
        if (!Items::IsControl(item) || !Items::IsPressable(item))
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

class ControlSweep : public Sandbox, public testing::WithParamInterface<int> {
protected:
    /// The screen, opened on the typical diary in a fresh process on a fresh device.
    Driver& Open(const QString& screen)
    {
        m_app.reset();
        Restart(QString("%1-%2").arg(screen).arg(++m_processes));
        TheDevice().SetReachable(false);
        RegisterScenes();
        m_app = std::make_unique<Driver>(TheDevice());
        m_app->OpenScreen(screen, [&] { SetUpTypicalDiary(screen); });
        return *m_app;
    }

    void TearDown() override { m_app.reset(); }

    std::unique_ptr<Driver> m_app;
    int m_processes = 0;
};

// Off in ./check until the table of inert controls above holds what a first full run finds by design (a field that
// has the focus as it opens, the bar's button of the screen that shows, a choice already chosen, the galleries of
// looks), and the dead ones that it finds are mended. --gtest_also_run_disabled_tests runs it.
TEST_P(ControlSweep, DISABLED_EveryControlOfEveryScreenDoesSomethingWhenTapped)
{
    const QStringList names = Driver::ScreenNames();
    int tapped = 0;
    for (qsizetype index = GetParam(); index < names.size(); index += Shards) {
        const QString& screen = names[index];
        SCOPED_TRACE(screen.toStdString());
        try {
            const qsizetype count = ControlsOf(Open(screen)).size();
            for (qsizetype at = 0; at < count; ++at) {
                Driver& app = at ? Open(screen) : *m_app;
                const auto controls = ControlsOf(app);
                if (at >= controls.size()) {
                    ADD_FAILURE() << screen.toStdString() << " opened with fewer controls the second time";
                    break;
                }
                const auto& [key, control] = controls[at];
                const Snapshot before = Take(app, TheDevice());
                app.Tap(control);
                ++tapped;
                // What a tap sets off may wait a moment, such as a switch to another edition's scene.
                bool changed = Take(app, TheDevice()) != before;
                if (!changed) {
                    app.Wait(1.5);
                    changed = Take(app, TheDevice()) != before;
                }
                if (!changed && !InertEntry(screen, key))
                    ADD_FAILURE() << screen.toStdString() << ": a tap on " << key.Text().toStdString()
                                  << " changes nothing that shows or is kept";
            }
            m_app->Close();
        } catch (const DriveError& error) {
            ADD_FAILURE() << screen.toStdString() << ": " << error.what();
        }
    }
    std::cout << tapped << " controls tapped" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Shards, ControlSweep, testing::Range(0, Shards));

} // namespace
