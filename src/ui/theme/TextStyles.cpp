#include "ui/theme/TextStyles.h"

#include "base/Log.h"
#include "engine/SceneManager.h"
#include "engine/Waits.h"

#include <QElapsedTimer>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QMetaProperty>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTextLayout>

namespace {

/// The letters that the screens' texts are made of, mostly, and a few of them in the company that gives them another
/// shape: a colon between digits, brackets around capitals, a dash between digits.
const QString CommonLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 "
                                             ".,:;!?%/+-()&'\"\u2026\u2022\u00B7\u2013\u00B0 "
                                             "12:30 16:8 (Monday) (A) (1) 1-2 A-B 1/2 A/B 1.5 A.B");

/// Where a glyph may stand within a pixel, as the font engines tell them apart when they keep a glyph's drawing: a
/// position a sixty-fourth of a pixel on is counted in quarters, so the last sixty-fourth of a pixel has a drawing of
/// its own besides the four quarters.
constexpr double SubPixelPositions[] = {0, 0.25, 0.5, 0.75, 63.0 / 64};

/// A size and weight of the theme's text.
struct TextStyle {
    int size;
    QFont::Weight weight;
};

/// The theme's font sizes: its whole-number properties named "text…".
QList<int> TextSizes(QQmlEngine& engine, QString* family)
{
    // The theme is a singleton of QML, which only QML can name.
    QQmlComponent reader(&engine);
    reader.setData("import QtQml\nimport Kindora.Ui\nQtObject { readonly property QtObject theme: Theme }", {});
    const std::unique_ptr<QObject> made(reader.create());
    const QObject* values = made ? made->property("theme").value<QObject*>() : nullptr;
    QList<int> sizes;
    if (!values) {
        Log::Error(Log::Ui, "Could not read the theme's text sizes: " + reader.errorString());
        return sizes;
    }
    *family = values->property("fontFamily").toString();
    const QMetaObject& type = *values->metaObject();
    for (int at = type.propertyOffset(); at < type.propertyCount(); ++at) {
        const QMetaProperty property = type.property(at);
        if (QByteArrayView(property.name()).startsWith("text") && property.metaType().id() == QMetaType::Int)
            sizes.append(property.read(values).toInt());
    }
    return sizes;
}

/// The styles that the labels take, the most common first: every weight at the sizes of body text, then the rest.
QList<TextStyle> Styles(QList<int> sizes)
{
    std::ranges::stable_sort(sizes, [](int a, int b) { return (a < 12 || a > 17) < (b < 12 || b > 17); });
    QList<TextStyle> styles;
    for (const int size : sizes)
        for (const QFont::Weight weight : {QFont::Normal, QFont::DemiBold, QFont::Bold, QFont::Medium})
            styles.append({size, weight});
    return styles;
}

/// The letters in the style, laid out as the views lay out their texts (with the font's own advances, unrounded): the
/// glyphs that they draw, each once.
QList<QGlyphRun> Glyphs(const QString& family, const TextStyle& style)
{
    QFont font(family);
    font.setPixelSize(style.size);
    font.setWeight(style.weight);
    QTextLayout layout(CommonLetters, font);
    QTextOption option;
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    for (QGlyphRun& run : runs) {
        QList<quint32> glyphs = run.glyphIndexes();
        std::ranges::sort(glyphs);
        glyphs.erase(std::unique(glyphs.begin(), glyphs.end()), glyphs.end());
        run.setGlyphIndexes(glyphs);
    }
    return runs;
}

/// Draws each glyph at the position within a pixel, which leaves its drawing in the font engine's cache, where the
/// views' text finds it. A canvas of one pixel is enough: the glyphs are drawn before they are clipped.
void Draw(const QList<QGlyphRun>& runs, double subPixel, int size)
{
    QImage canvas(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    for (QGlyphRun run : runs) {
        QList<QPointF> positions;
        positions.reserve(run.glyphIndexes().size());
        for (qsizetype at = 0; at < run.glyphIndexes().size(); ++at)
            positions.append({double(at * 2 * size) + subPixel, double(size)});
        run.setPositions(positions);
        painter.drawGlyphRun({}, run);
    }
}

Routine PrepareStyles(QQmlEngine* engine)
{
    QString family;
    const QList<TextStyle> styles = Styles(TextSizes(*engine, &family));
    // A few milliseconds a frame, so that a tap meanwhile is answered in its frame.
    constexpr qint64 SliceMs = 3;
    QElapsedTimer slice;
    slice.start();
    for (const TextStyle& style : styles) {
        const QList<QGlyphRun> runs = Glyphs(family, style);
        for (const double subPixel : SubPixelPositions) {
            if (slice.elapsed() >= SliceMs) {
                co_await NextFrame();
                slice.restart();
            }
            Draw(runs, subPixel, style.size);
        }
    }
}

Routine PrepareAfterStart(QQmlEngine* engine)
{
    // The start scene comes first, then the edition's own, whose first screen is drawn a frame or two later. Before
    // the first, no scene has a name.
    co_await Until(&SceneManager::Instance(), &SceneManager::sceneLoaded, [] {
        const QString scene = SceneManager::Instance().ActiveSceneName();
        return !scene.isEmpty() && scene != u"Startup";
    });
    // Then that screen is built and drawn, and whatever the start does after it, before the app first comes to rest.
    co_await Signal(&FrameLoop::Instance(), &FrameLoop::wentStill);
    co_await PrepareStyles(engine);
}

} // namespace

Routine PrepareTextStyles(QQmlEngine& engine)
{
    return PrepareStyles(&engine);
}

void PrepareTextStylesAfterStart(QQmlEngine& engine)
{
    PrepareAfterStart(&engine);
}
