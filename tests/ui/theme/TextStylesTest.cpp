#include "ui/theme/TextStyles.h"
#include "driver/fixtures/DietSandbox.h"

#include <QQmlEngine>
#include <private/qfont_p.h>
#include <private/qfontengine_ft_p.h>

namespace {

using TextStyles = DietSandbox;

/// Whether each letter's glyph in the font has its drawing kept at each position within a pixel where a view may
/// draw it: the quarters, and the last sixty-fourth, which counts as the next pixel.
bool DrawnAtEveryPosition(const QFont& font, const QString& letters)
{
    QFontEngine* engine = QFontPrivate::get(font)->engineForScript(QChar::Script_Latin);
    if (engine && engine->type() == QFontEngine::Multi)
        engine = static_cast<QFontEngineMulti*>(engine)->engine(0);
    if (!engine || engine->type() != QFontEngine::Freetype) {
        ADD_FAILURE() << "The font is drawn by another engine than the one this test reads";
        return false;
    }
    const QFontEngineFT::QGlyphSet* drawn = static_cast<QFontEngineFT*>(engine)->loadGlyphSet(QTransform());
    for (const QChar letter : letters) {
        const glyph_t glyph = engine->glyphIndex(letter.unicode());
        for (const double x : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            if (!drawn->getGlyph(glyph, QFixedPoint(QFixed::fromReal(x), 0)))
                return false;
        }
    }
    return true;
}

QFont Style(int size, QFont::Weight weight)
{
    QFont font("Inter");
    font.setPixelSize(size);
    font.setWeight(weight);
    return font;
}

// A screen's first opening finds the glyphs of the theme's styles drawn, wherever they fall in a pixel.
TEST_F(TextStyles, LeaveEveryGlyphOfEachStyleDrawnAtEveryPositionInAPixel)
{
    Driver& app = OpenDiet();
    const QString letters = "Fasting 16:8 (Monday) Qz";
    // The theme's smallest, body and largest sizes.
    const std::pair<int, QFont::Weight> styles[] = {
        {9, QFont::Medium}, {15, QFont::Normal}, {15, QFont::DemiBold}, {44, QFont::Bold}};
    EXPECT_FALSE(DrawnAtEveryPosition(Style(44, QFont::Bold), letters));

    const Routine preparing = PrepareTextStyles(*qmlEngine(&app.Window()));
    app.Wait(5);
    ASSERT_FALSE(preparing.IsRunning());
    for (const auto& [size, weight] : styles)
        EXPECT_TRUE(DrawnAtEveryPosition(Style(size, weight), letters)) << size << " px, weight " << weight;
}

} // namespace
