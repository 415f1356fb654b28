#include "driver/Driver.h"

#include "base/Numbers.h"
#include "driver/Items.h"
#include "driver/Previews.h"
#include "engine/SceneManager.h"
#include "support/BarcodePictures.h"
#include "support/Stepping.h"
#include "ui/stack/ScreenRegistry.h"

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QStyleHints>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <private/qquickwindow_p.h>

namespace {

QStringList qmlWarnings;
QtMessageHandler passOn = nullptr;

void NoteWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QByteArray category = context.category;
    if (type != QtDebugMsg && type != QtInfoMsg
        && (message.contains("qrc:") || message.startsWith("QQml") || category.contains("qml")
            || category.startsWith("qt.quick") || category == "js"))
        qmlWarnings.append(message);
    else
        passOn(type, context, message);
}

/// The first item that can be pressed, once scrolled into view.
QQuickItem* FirstPressable(const QList<QQuickItem*>& items)
{
    for (const QPointer<QQuickItem> item : items) {
        if (item)
            Items::ScrollIntoView(item);
        if (item && Items::IsPressable(item))
            return item;
    }
    return nullptr;
}

QPoint MiddleOf(const QQuickItem* item)
{
    return Items::RectangleOf(item).center().toPoint();
}

} // namespace

/// Runs QML's animations on the frame loop, so that they follow the stepped time.
class Driver::Animations : public QAnimationDriver {
public:
    Animations() { install(); }
    qint64 elapsed() const override { return std::llround((FrameLoop::Instance().Time() - m_startedAt) * 1000); }

protected:
    void start() override
    {
        m_startedAt = FrameLoop::Instance().Time();
        QAnimationDriver::start();
        AskForFrame();
    }

private:
    void AskForFrame()
    {
        if (!isRunning() || m_frame.IsPending())
            return;
        m_frame = FrameLoop::Instance().OnNextFrame(this, [this] {
            if (isRunning())
                advance();
            AskForFrame();
        });
    }

    double m_startedAt = 0;
    DelayedCall m_frame;
};

Driver::Driver(ScriptedDevice& device, QSize size)
    : m_device(device)
    , m_previousHandler(passOn = qInstallMessageHandler(NoteWarning))
    , m_animations(std::make_unique<Animations>())
    , m_application(std::make_unique<Application>(size))
{
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    Window().requestActivate();
}

Driver::~Driver()
{
    m_application.reset();
    qmlWarnings.clear();
    qInstallMessageHandler(m_previousHandler);
}

void Driver::Boot()
{
    m_application->Boot();
    Settle();
}

QStringList Driver::ScreenNames()
{
    RegisterDeveloperScreens();
    QStringList names = ScreenRegistry::Instance().Names();
    names.sort();
    return names;
}

void Driver::OpenScreen(const QString& name)
{
    if (!ScreenNames().contains(name))
        throw DriveError("there is no screen \"" + name + "\"; see --list-screens");
    LoadSceneFor(name);
    Settle();
    // The fasting and exercise screens run in their own scene, as the switches to them open it.
    if (const QString scene = EditionSceneOf(name);
        !scene.isEmpty() && SceneManager::Instance().ActiveSceneName() != scene) {
        SceneManager::Instance().LoadScene(scene);
        Settle();
    }
    PushPreview(name);
    Settle();
}

QString Driver::Run(const QString& line)
{
    const QString command = line.trimmed().section(u' ', 0, 0);
    const QString argument = line.trimmed().section(u' ', 1).trimmed();
    const auto number = [](const QString& text) {
        const auto value = ParseDouble(text);
        if (!value || std::abs(*value) > 1e8)
            throw DriveError('"' + text + "\" is not a usable number");
        return *value;
    };
    const std::map<QString, std::function<void()>> withArgument = {
        {"tap", [&] { Tap(argument); }},
        {"scroll-to", [&] { ScrollTo(argument); }},
        {"drag",
         [&] {
             Drag(argument.section(u' ', 0, -3),
                  QPoint(int(number(argument.section(u' ', -2, -2))), int(number(argument.section(u' ', -1)))));
         }},
        {"hold",
         [&] {
             Drag(argument.section(u' ', 0, -3),
                  QPoint(int(number(argument.section(u' ', -2, -2))), int(number(argument.section(u' ', -1)))),
                  DragKind::Hold);
         }},
        {"type", [&] { Type(argument); }},
        {"key", [&] { Key(argument); }},
        {"see", [&] { See(argument); }},
        {"gone", [&] { Gone(argument); }},
        {"shot", [&] { Shot(argument); }},
        {"wait", [&] { Wait(number(argument)); }},
        {"barcode", [&] { ShowBarcode(argument); }},
        {"picture", [&] { PutBarcodePicture(argument); }},
    };

    if (command.isEmpty() || command.startsWith(u'#'))
        return {};
    if (command == "dump")
        return Dump();
    if (const auto step = withArgument.find(command); step != withArgument.end()) {
        if (argument.isEmpty())
            throw DriveError(command + " needs an argument");
        step->second();
        return {};
    }
    if (command == "pause" || command == "resume")
        FrameLoop::Instance().SetPaused(command == "pause");
    else if (command == "offline" || command == "online")
        m_device.SetReachable(command == "online");
    else
        throw DriveError("there is no command \"" + command + '"');
    Settle();
    return {};
}

QQuickItem* Driver::Reach(const QString& target)
{
    const auto look = [&](bool allowPartial) {
        Polish();
        return FirstPressable(Items::Matching(Window(), target, allowPartial));
    };
    // A recycling view only has items for the rows near its viewport.
    const auto leafThrough = [&]() -> QQuickItem* {
        QList<QPointer<QQuickItem>> views;
        for (QQuickItem* item : Items::Visible(Window())) {
            if (item->inherits("QQuickItemView") && item->isEnabled() && Items::IsPressable(item))
                views.append(item);
        }
        for (const QPointer<QQuickItem>& view : views) {
            if (!view)
                continue;
            const bool sideways = view->property("orientation").toInt() == Qt::Horizontal;
            const char* position = sideways ? "contentX" : "contentY";
            const double before = view->property(position).toDouble();
            QMetaObject::invokeMethod(view, "positionViewAtBeginning");
            for (int page = 0; page < 1000; ++page) {
                if (QQuickItem* item = look(false))
                    return item;
                if (view->property(sideways ? "atXEnd" : "atYEnd").toBool())
                    break;
                view->setProperty(position, view->property(position).toDouble()
                                                + (sideways ? view->width() : view->height()) / 2);
            }
            view->setProperty(position, before);
        }
        return nullptr;
    };

    QQuickItem* item = look(false);
    if (!item && !(item = leafThrough()))
        (void)RunUntil([&] { return (item = look(true)) != nullptr; }, 3);
    CheckWarnings();
    if (item)
        return item;
    const QList<QQuickItem*> matches = Items::Matching(Window(), target, true);
    throw DriveError('"' + target + "\" is "
                     + (matches.isEmpty()              ? "not showing"
                        : matches.first()->isEnabled() ? "covered"
                                                       : "disabled or covered"));
}

void Driver::Tap(const QString& target)
{
    const QPoint point = MiddleOf(Reach(target));
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, point);
    // A finger leaves no hover behind.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&Window(), &leave);
    Settle();
}

void Driver::ScrollTo(const QString& target)
{
    (void)Reach(target);
    Settle();
}

void Driver::Drag(const QString& target, QPoint distance, DragKind kind)
{
    constexpr int moves = 20;
    constexpr int frameMs = 16;
    const bool fling = kind == DragKind::Fling;
    const QPoint from = MiddleOf(Reach(target));
    QTest::mousePress(&Window(), Qt::LeftButton, {}, from);
    if (kind == DragKind::Hold) {
        for (int still = 0; still < 30; ++still) {
            QTest::mouseMove(&Window(), from, frameMs);
            StepFrames();
        }
    }
    for (int move = 1; move <= moves; ++move) {
        QTest::mouseMove(&Window(), from + distance * (double(move) / moves), frameMs);
        StepFrames();
    }
    const int restingFrames = fling ? 0 : 15;
    StepFrames(restingFrames);
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, from + distance, restingFrames * frameMs);
    Settle();
}

void Driver::Type(const QString& text)
{
    const QQuickItem* field = Window().activeFocusItem();
    if (!field || !field->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        throw DriveError("no text field has the focus");
    for (const char32_t character : text.toUcs4()) {
        const auto key = character < 0x7f ? Qt::Key(QChar::toUpper(character)) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &Window(), key, QString::fromUcs4(&character, 1), {});
    }
    Settle();
}

void Driver::Key(const QString& name)
{
    const QKeySequence keys(name == "Enter" ? "Return" : name);
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown)
        throw DriveError("there is no key \"" + name + '"');
    QTest::keyClick(&Window(), keys[0].key(), keys[0].keyboardModifiers());
    Settle();
}

void Driver::See(const QString& text)
{
    Await([&] { return Sees(text); }, 20, "no visible text contains \"" + text + '"');
}

void Driver::Gone(const QString& text)
{
    Await([&] { return !Sees(text); }, 20, '"' + text + "\" is still showing");
}

void Driver::Shot(const QString& path)
{
    if (!Window().grabWindow().save(path))
        throw DriveError("cannot write " + path);
    CheckWarnings();
}

void Driver::Wait(double seconds)
{
    PassTime(seconds);
    Settle();
}

void Driver::ShowBarcode(const QString& text)
{
    if (!m_device.scanning)
        throw DriveError("the camera is not looking for a code");
    m_device.ShowBarcode(text);
    Settle();
}

void Driver::PutBarcodePicture(const QString& kindAndText)
{
    const QString kind = kindAndText.section(u' ', 0, 0);
    if (!QStringList{"EAN-13", "UPC-A", "EAN-8", "QR"}.contains(kind))
        throw DriveError("there is no kind of code \"" + kind + '"');
    m_device.nextPicture = WriteBarcodePicture(m_pictures.path(), kind, kindAndText.section(u' ', 1));
    if (m_device.nextPicture.isEmpty())
        throw DriveError("\"" + kindAndText + "\" cannot be drawn as a code");
}

void Driver::Resize(QSize size)
{
    Window().resize(size);
    Settle();
}

void Driver::Settle()
{
    // Bounded, since a spinner or a server that hangs never comes to rest.
    constexpr double longest = 2;
    constexpr double imminent = 0.3;
    FrameLoop& loop = FrameLoop::Instance();
    int stillRounds = 0;
    for (const double end = loop.Time() + longest; stillRounds < 3 && loop.Time() < end;) {
        const bool still =
            !OutsideWork::IsPending() && !loop.WantsFrame() && loop.SecondsToNextCall().value_or(longest) > imminent;
        stillRounds = still ? stillRounds + 1 : 0;
        const int64_t frame = loop.FrameCount();
        (void)RunUntil([&] { return still || loop.FrameCount() > frame; }, imminent);
        Polish();
    }
    CheckWarnings();
}

bool Driver::Sees(const QString& text) const
{
    Polish();
    return std::ranges::any_of(VisibleTexts(), [&](const QString& visible) { return visible.contains(text); });
}

QStringList Driver::VisibleTexts() const
{
    QStringList texts;
    for (const QQuickItem* item : Items::Visible(Window()))
        texts.append(Items::TextOf(item));
    texts.removeAll(QString());
    return texts;
}

QString Driver::Dump() const
{
    QString lines;
    for (QQuickItem* item : Items::Visible(Window())) {
        QString text = Items::TextOf(item);
        if (text.isEmpty() && !Items::IsControl(item) && item->objectName().isEmpty())
            continue;
        if (text.isEmpty() && Items::IsControl(item))
            text = Items::AccessibleNameOf(item);
        const QRect area = Items::RectangleOf(item).toRect();
        lines += (item->objectName().isEmpty() ? "-" : u'@' + item->objectName()) + "\t\"" + text.replace(u'\n', "\\n")
                 + QString("\"\t%1,%2 %3x%4\n").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    }
    return lines;
}

void Driver::Await(const std::function<bool()>& condition, double seconds, const QString& failure)
{
    const bool met = RunUntil(condition, seconds);
    CheckWarnings();
    if (!met)
        throw DriveError(failure);
    Settle();
}

void Driver::Close()
{
    m_application.reset();
    CheckWarnings();
}

void Driver::Polish() const
{
    QQuickWindowPrivate::get(&Window())->polishItems();
}

void Driver::CheckWarnings() const
{
    if (!qmlWarnings.isEmpty())
        throw DriveError("QML warned:\n" + std::exchange(qmlWarnings, {}).join(u'\n'));
}
