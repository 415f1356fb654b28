/*
 * Measures where named items end up in a driven window, so that a layout is judged by its result.
 * Open starts one edition on one screen, At finds an item's rectangle, and the cases compare edges
 * after sizing the window. The first case resizes a running app, while the second looks at one
 * phone size.
 */
#include "app/Scenes.h"
#include "base/AppInfo.h"
#include "driver/Driver.h"
#include "driver/Items.h"
#include "driver/Previews.h"
#include "support/Sandbox.h"

namespace {

class EditionLayout : public Sandbox {
protected:
    /// The edition's app, offline, with the screen opened over its home.
    std::unique_ptr<Driver> Open(const QString& edition, const QString& screen, QSize size)
    {
        // Product name and network state are set before the driver exists, so the app it starts
        // finds them in place.
        Restart(QString("%1%2").arg(edition, screen));
        AppInfo::Current().ProductName = edition;
        TheDevice().SetReachable(false);
        RegisterDeveloperScreens();
        RegisterScenes();
        auto app = std::make_unique<Driver>(TheDevice(), size);
        app->OpenScreen(screen);
        return app;
    }

    /// Where the item stands in the window, whether or not it shows.
    static QRectF At(const Driver& app, const QString& target)
    {
        const QList<QQuickItem*> items = Items::Matching(app.Window(), target, false);
        // A missing item gives an empty rectangle, whose edges at 0 could satisfy a comparison by
        // chance; callers check for that first.
        return items.isEmpty() ? QRectF() : Items::RectangleOf(items.first());
    }
};

TEST_F(EditionLayout, EveryMenuStandsInTwoColumnsOnALandscapeTabletAndInOneOtherwise)
{
    const struct {
        const char* edition;
        const char* screen;
        const char* first;
        const char* second;
    } menus[]{
        {"Tressin", "MainMenu", "@SettingsButton", "@BeforeAfterButton"},
        {"Ildrun", "IldrunMainMenu", "@SettingsButton", "@DeleteAllFastsButton"},
        {"Vormack", "VormackMainMenu", "@RoutinesButton", "@DeleteAllLogsButton"},
    };
    for (const auto& [edition, screen, first, second] : menus) {
        SCOPED_TRACE(screen);
        auto app = Open(edition, screen, {1180, 820});
        // Two columns side by side, each no wider than a readable line, following the width both ways.
        for (const QSize size : {QSize(1180, 820), QSize(820, 1180), QSize(360, 640), QSize(1180, 820)}) {
            SCOPED_TRACE(size.width());
            app->Resize(size);
            const QRectF left = At(*app, first);
            const QRectF right = At(*app, second);
            ASSERT_FALSE(left.isEmpty() || right.isEmpty());
            EXPECT_LE(left.width(), 600);
            // Side by side means that the first item ends before the second begins while their
            // heights overlap. Stacked means left edges within one pixel and the second item below
            // the first.
            if (size.width() > size.height()) {
                EXPECT_LT(left.right(), right.left());
                EXPECT_LT(right.top(), left.bottom());
            } else {
                EXPECT_NEAR(left.left(), right.left(), 1);
                EXPECT_GT(right.top(), left.bottom());
            }
        }
        app->Close();
    }
}

TEST_F(EditionLayout, APhonesMenuAndFastTimerEndAboveTheBarUnscrolled)
{
    const struct {
        const char* edition;
        const char* screen;
        const char* last;
    } screens[]{{"Tressin", "MainMenu", "@VersionText"}, {"Ildrun", "FastScreen", "@LeaveFastButton"}};
    for (const auto& [edition, screen, last] : screens) {
        SCOPED_TRACE(screen);
        auto app = Open(edition, screen, {390, 844});
        const QRectF end = At(*app, last);
        ASSERT_FALSE(end.isEmpty());
        // The last item may touch the bar but not pass it. Nothing was scrolled, so this shows
        // that the content fits.
        EXPECT_LE(end.bottom(), At(*app, "@MenuButton").top());
        app->Close();
    }
}

} // namespace
