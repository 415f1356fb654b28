/*
 * Checks small widgets one by one without a window: faders, hold buttons, layout sums, the
 * alphabet bar, setting rows, app links and picture scaling. Widgets that work over time are
 * started, given time and then read; signals are collected by connected lambdas, so that missing,
 * extra and misplaced reports all show. The picture tests need no sandbox and compare whole
 * images.
 */
#include "backend/services/ServiceRecords.h"
#include "base/Deployment.h"
#include "support/Sandbox.h"
#include "ui/widgets/AlphabetBarController.h"
#include "ui/widgets/AutoLayout.h"
#include "ui/widgets/TextureScale.h"
#include "ui/widgets/links/LinkButton.h"
#include "ui/widgets/motion/Faders.h"
#include "ui/widgets/motion/HoldButtons.h"
#include "ui/widgets/settings/ChangeVariableButton.h"

#include <QScopedValueRollback>

namespace {

using SmallWidgets = Sandbox;

TEST_F(SmallWidgets, AFaderWaitsThenFadesAndOnlyALoneGraphicIsRemoved)
{
    for (const bool group : {true, false}) {
        AlphaFader fader;
        fader.IsGroup = group;
        fader.FadeOut = true;
        fader.FadeDelay = 1;
        fader.SetEnabled(true);
        // After 1 s of delay, half a second of fading brings alpha to 0.5, so a whole fade lasts
        // about 1 s.
        PassTime(1.5);
        EXPECT_NEAR(fader.Alpha(), 0.5, 0.05);
        ASSERT_TRUE(RunUntilIdle());
        EXPECT_EQ(fader.Alpha(), 0);
        EXPECT_EQ(fader.IsRemoved(), !group);
    }
}

TEST_F(SmallWidgets, AFadeInEndsTheFadeOutThatIsUnderWay)
{
    AlphaFader fader;
    fader.ManualFadeOut();
    StepFrames(10);
    fader.ManualFadeIn();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(fader.Alpha(), 1);
}

TEST_F(SmallWidgets, HoldsAreReportedOnlyWhenThePressLasts)
{
    QString events;
    HoldButton hold;
    hold.HoldTime = 0.4;
    QObject::connect(&hold, &HoldButton::held, [&] { events += "held "; });
    QObject::connect(&hold, &HoldButton::released, [&] { events += "released "; });
    EventClick click;
    QObject::connect(&click, &EventClick::holdStarted, [&] { events += "start "; });
    QObject::connect(&click, &EventClick::holdCompleted, [&] { events += "complete "; });

    // The press of 0.3 s stays below HoldTime and yields only a start; the pause after it shows
    // that nothing comes late. A release is reported only after a hold.
    for (const double seconds : {0.3, 0.6}) {
        hold.StartHold();
        click.StartHold();
        PassTime(seconds);
        hold.EndHold();
        click.EndHold();
        PassTime(1);
    }
    EXPECT_EQ(events, "start start held complete released ");
}

TEST_F(SmallWidgets, AGridHasAsManyColumnsAsFitAndAtLeastOne)
{
    // With items of 200, 1000 / 4 leaves 250 for each column and 850 / 4 leaves 212.5, which give
    // spacings of 40 and 2.5. Five columns would fill 1000 without a gap. Where not even one item
    // fits, the spacing stops at 0.
    const std::tuple<double, int, double> cases[] = {{1000, 4, 40}, {850, 4, 2.5}, {100, 1, 0}, {0, 1, 0}};
    AutoGridConstraint grid;
    grid.ItemWidth = 200;
    for (const auto& [width, columns, spacing] : cases) {
        grid.Width = width;
        EXPECT_EQ(grid.ConstraintCount(), columns);
        EXPECT_EQ(grid.Spacing(), spacing);
    }

    AutoExpander expander;
    expander.Count = 7;
    expander.ConstraintCount = 3;
    expander.CellLength = 100;
    expander.Spacing = 10;
    EXPECT_EQ(expander.Length(), 470);
    expander.ConstraintCount = expander.ItemColumnNums = 0;
    EXPECT_EQ(expander.Length(), 970);
}

TEST_F(SmallWidgets, TheAlphabetBarReportsOnlyANewAvailableLetter)
{
    AlphabetBarController bar;
    QString reported;
    QObject::connect(&bar, &AlphabetBarController::characterSelected, [&](QChar letter) { reported += letter; });
    bar.SelectCharacter(QChar('a'), true);
    bar.SelectCharacter(26, true);
    EXPECT_TRUE(bar.CurrentSelectedCharacter().isNull());

    // M is selected silently, and selecting it again is no change, so it is missing from the
    // result.
    bar.SelectCharacter(QChar('M'), false);
    bar.SelectCharacter(QChar('M'), true);
    bar.SetAvailableLetters("BMT");
    bar.Press(0);
    bar.PressNext(1);
    bar.PressNext(1);
    bar.Press(1);
    EXPECT_EQ(reported, "TB");
}

TEST_F(SmallWidgets, ASettingRowCutsForItsFormatterAndIgnoresAnswersThatNameNoLabel)
{
    ChangeVariableButton row(nullptr, "height", "Height", ChangeVariableButton::FieldType::Float);
    row.FormatNumberFunction = [](float value) { return QString::number(value) + "cm"; };
    // The text is cut, not rounded, to 170cm while the value keeps 170.9. This change is not in
    // the list below, as the signal is connected later.
    row.FloatResult(170.9f);
    EXPECT_EQ(row.GetFloatValue(), 170.9f);

    QList<int> changes;
    QObject::connect(&row, &SettingRow::valueChanged, [&](int position) { changes.append(position); });
    row.OptionLables = QStringList{"a", "b", "c"};
    // Text is looked up among the labels, so "1" names none of them, whereas the number 1 names b.
    // Valid positions run from 0 to 2.
    row.SelectionResult("1");
    row.SelectionResult(3);
    row.OptionResult(-1);
    EXPECT_EQ(row.GetValue(), "170cm");
    row.OptionResult(3);
    row.SelectionResult(1);
    EXPECT_EQ(changes, (QList{-1, -1, -1, 1}));
}

TEST_F(SmallWidgets, AnAppLinkCannotAddToTheStoresQuery)
{
    const QScopedValueRollback store(Deployment::Current().AppStorePageAddress, QString("https://store.example"));
    const auto link = std::make_shared<AppLink>();
    link->SetTitle("Kindora Ildrun");
    // Unencoded, the & would start another parameter and the # a fragment; encoded, all of it
    // stays the value of id.
    link->SetAndroidLink("org.example.app&ref=a#b");
    LinkButton button;
    button.SetLink(link);
    button.Clicked();
    EXPECT_EQ(button.TextField, "Ildrun");
    EXPECT_EQ(TheDevice().openedUrls.value(0).toEncoded(),
              "https://store.example/store/apps/details?id=org.example.app%26ref%3Da%23b");
}

QImage GreyPicture(const QList<QList<int>>& rows)
{
    // All rows must be as long as the first. The format matters too, as QImage compares it for
    // equality.
    QImage image(int(rows[0].size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(rows[y][x], rows[y][x], rows[y][x]));
    }
    return image;
}

TEST(TextureScaling, SamplesFromTheBottomLeftAndTurnsCounterClockwise)
{
    const QImage source = GreyPicture({{100, 120, 140}, {0, 20, 40}});
    QImage image = source;
    TextureScale::Point(image, 3, 2);
    EXPECT_EQ(image, source);
    // Columns are read at 0, 0.5, 1 and 1.5, so the bottom row gives 0, 10, 20 and 30. Rows are
    // read at 0 and 0.5 from the bottom, so the upper one starts with (100 + 0) / 2 = 50.
    TextureScale::Bilinear(image, 4, 2);
    EXPECT_EQ(image, GreyPicture({{50, 60, 70, 80}, {0, 10, 20, 30}}));
    EXPECT_EQ(TextureScale::rotateTexture(source), GreyPicture({{140, 40}, {120, 20}, {100, 0}}));
}

TEST(TextureScaling, TakesThinAndEmptyPictures)
{
    QImage image = GreyPicture({{70}});
    // A height of 0 is raised to 1.
    TextureScale::Bilinear(image, 2, 0);
    EXPECT_EQ(image, GreyPicture({{70, 70}}));

    image = {};
    TextureScale::Bilinear(image, 64, 64);
    EXPECT_TRUE(image.isNull());
}

} // namespace
