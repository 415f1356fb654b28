/*
 * Checks the exercise statistics screen against sessions that the tests make themselves. A test
 * calls Start, makes sessions a given number of days back, opens the screen and compares the best
 * values, dates and chart points of its rows with what those sessions must give. The screen works
 * from the same sessions and user settings that the tests change, so data is written before the
 * opening, or LoadIn is called to make the rows again. Two tests also open a window, to see which
 * cards have made their charts, and two cover rows gathered before the opening.
 */
#include "vormack/stats/ExerciseStats.h"
#include "driver/Driver.h"
#include "driver/Items.h"
#include "ui/layout/DisplayDateTime.h"
#include "vormack/history/HistoryFixture.h"

#include <functional>

namespace {

// Keeps the helpers static, since they reach the screen through the fixture's bar and hold no
// state between calls.
class ExerciseStatsTest : public HistoryFixture {
protected:
    // Goes back to the default screen first, so that a second call in one test pushes a new screen
    // instead of stacking on the old one. Frames are stepped after each move to let it take
    // effect. Tests take the reference afresh from each call and leave the earlier one alone.
    static ExerciseStats& OpenStats()
    {
        Bar().PopToDefault();
        StepFrames(2);
        Bar().PushProgressReport();
        StepFrames(2);
        return Top<ExerciseStats>();
    }
    // Looks through hidden rows too, so a filter or category does not make a report unfindable.
    // The title must match exactly.
    static const ExerciseReport& Report(const ExerciseStats& stats, const QString& title)
    {
        for (const ExerciseReport* report : stats.Reports())
            if (report->Title() == title)
                return *report;
        // Throwing names the missing title in the failure, and lets callers use the reference
        // without a null check.
        throw DriveError("No report of " + title);
    }
    // Keeps the order of the screen's rows, so comparing with a list checks the sorting as well.
    // Rows that the filter or category hides are left out only when shownOnly is set.
    static QStringList Titles(const ExerciseStats& stats, bool shownOnly = false)
    {
        QStringList titles;
        for (const ExerciseReport* report : stats.Reports())
            if (report->Visible || !shownOnly)
                titles.append(report->Title());
        return titles;
    }
    /// The item of that name among those that the item shows, made by a repeater of its own or not.
    static QQuickItem* Shown(QQuickItem* item, const QString& name)
    {
        // Goes by the visual tree, depth first: a child is tested before its own children, and
        // those before its next sibling. findChild follows object ownership instead, which need
        // not agree with what an item shows.
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = Shown(child, name))
                return found;
        }
        return nullptr;
    }
    /// The day the session started, as the screen writes it.
    static QString Day(const ExerciseLogPtr& session, bool fourDigitYear = true)
    {
        // The text follows the calendar format set at the moment of the call, so an expected day
        // must be written after a change of that setting. Cards write the year in four digits and
        // chart axes in the shorter form, hence the flag.
        return DisplayDateTime::DateToCalendarFormat(session->StartExerciseDate(), true, fourDigitYear);
    }
};

TEST_F(ExerciseStatsTest, WeightsTakeTheFirstHeaviestDoneSetAndIgnoreWhatWasOnlyShown)
{
    // The number after a session's name is how many days ago it took place, so A is the oldest and
    // E the newest. An exercise needs two sessions with done sets to get a row.
    Start();
    MakeSession("A", 9, {{"Barbell Bench Press", {"8", "8"}, 100}, {"Barbell Curl", {"8"}, 50}});
    // Has the same 120 as session C but comes earlier, so it must give the date and the sets of
    // the best. The curl here is skipped, which leaves that exercise with session A alone.
    const ExerciseLogPtr first =
        MakeSession("B", 7, {{"Barbell Bench Press", {"8", "6"}, 120}, {"Barbell Curl", {"8"}, 60, 0, 0, 0, true}});
    MakeSession("C", 5, {{"Barbell Bench Press", {"10", "0"}, 120}});
    // Shown with its goal weight but never lifted.
    MakeSession("D", 3, {{"Barbell Bench Press", {"0", "0"}, 200}});
    // Done in a single session, so it must not appear among the titles.
    MakeSession("E", 2, {{"Goblet Squat", {"8"}, 30}});

    ExerciseStats& stats = OpenStats();
    EXPECT_EQ(Titles(stats), QStringList({"Barbell Bench Press"}))
        << "Once, or once more only when skipped, is too little";
    const ExerciseReport& bench = Report(stats, "Barbell Bench Press");
    EXPECT_EQ(bench.BestValue(), "120.0");
    EXPECT_EQ(bench.BestUnit(), "lbs");
    EXPECT_EQ(bench.BestDate(), Day(first)) << "The first of the equal best";
    // Session B did 8 and 6 repetitions, while the equal best of session C had one done set of 10.
    // This text therefore also shows which session was taken.
    EXPECT_EQ(bench.BestSets(), "2 Sets x 8 Reps");
    EXPECT_EQ(bench.GraphType(), "Weights");
    EXPECT_EQ(bench.Chart()->TitleY(), "Weights (in lbs)");
    EXPECT_EQ(bench.Chart()->TitleX(), "Weights Per Exercise");
    EXPECT_EQ(bench.Chart()->YValues(), QList<float>({100, 120, 120})) << "The session of no done set has no point";
    EXPECT_EQ(stats.TotalReportsText(), "1/1");
    EXPECT_FALSE(stats.NoData());
}

TEST_F(ExerciseStatsTest, CardioAndBodyWeightBestsCarryTheDateOfTheSessionOfTheValueShown)
{
    // Jogging is ranked by distance, rowing without a distance by intensity, and push-ups by their
    // total repetitions: 10+10+10 = 30, 15+15+15 = 45 and 20+20+5 = 45.
    Start();
    MakeSession("A", 6, {{"Jogging", {}, 0, 2.0f, 20, 3}, {"Incline Push-Up", {"10", "10", "10"}}});
    const ExerciseLogPtr late =
        MakeSession("B", 4, {{"Jogging", {}, 0, 3.5f, 30, 4}, {"Incline Push-Up", {"15", "15", "15"}}});
    // Holds the highest jogging intensity, 9, with the shortest distance, 1.0, so a date that
    // followed the intensity would point here instead of at session B.
    const ExerciseLogPtr latest =
        MakeSession("C", 2, {{"Jogging", {}, 0, 1.0f, 5, 9}, {"Incline Push-Up", {"20", "20", "5"}}});
    // The push-ups of this session have no done set, so they must add no point: the chart below
    // has three values for four sessions.
    MakeSession("D", 1, {{"Rowing Machine", {}, 0, 0, 0, 3}, {"Incline Push-Up", {"0", "0", "0"}}});
    const ExerciseLogPtr rowed = MakeSession("E", 0, {{"Rowing Machine", {}, 0, 0, 0, 5}});
    // Near midnight the instant of a performed exercise falls on another day than its session's start.
    for (const QString& id : late->ExerciseInstanceIDs())
        Exercises().GetInstance(id)->SetStartedInstanceDate(DateTime::UtcNow().AddDays(-30));

    ExerciseStats& stats = OpenStats();
    const ExerciseReport& jogging = Report(stats, "Jogging");
    EXPECT_EQ(jogging.BestValue(), "3.5 miles");
    EXPECT_EQ(jogging.BestDate(), Day(late)) << "A later rise of intensity leaves the date of the distance";
    EXPECT_EQ(jogging.Chart()->TitleY(), "Distance Covered (in miles)");
    // Index 1 is the second jogging session in order of time. The axis must write the session's
    // start, not the date 30 days back just given to its performed exercises.
    EXPECT_EQ(jogging.Chart()->XValues().at(1), Day(late, false));

    const ExerciseReport& rowing = Report(stats, "Rowing Machine");
    EXPECT_EQ(rowing.BestValue(), "Best Intensity: 5.0");
    EXPECT_EQ(rowing.BestDate(), Day(rowed));
    EXPECT_EQ(rowing.Chart()->TitleY(), "Intensity Level (varies)");

    const ExerciseReport& pushUps = Report(stats, "Incline Push-Up");
    // Equal bests go to the later session here, while equal weights go to the first one. Keep the
    // two rules apart when changing either.
    EXPECT_EQ(pushUps.BestValue(), "3 Sets x 20 Reps") << "The later of the two of 45";
    EXPECT_EQ(pushUps.BestDate(), Day(latest));
    EXPECT_EQ(pushUps.BestSets(), "");
    EXPECT_EQ(pushUps.Chart()->YValues(), QList<float>({30, 45, 45})) << "The repetitions, not the sets";
    // Without this the loop below would pass on a chart that has no markers at all.
    ASSERT_FALSE(pushUps.Chart()->YMarkers().empty());
    for (const ChartText& marker : pushUps.Chart()->YMarkers())
        EXPECT_FALSE(marker.text.contains(u'.')) << "Repetitions are counted whole: " << marker.text.toStdString();

    // The stored distance stays in miles and is converted when the rows are made again: 3.5 miles
    // is 5.63 km, written as 5.6. LoadIn must follow the change of the setting for the new unit to
    // appear.
    User().SetUsesMetric(true);
    stats.LoadIn();
    EXPECT_EQ(Report(stats, "Jogging").BestValue(), "5.6 km");
    EXPECT_EQ(Report(stats, "Jogging").Chart()->TitleY(), "Distance Covered (in km)");
}

TEST_F(ExerciseStatsTest, ChartsShareTheirSessionsDaysButWriteThemInTheDateSettingsOfTheirDrawing)
{
    Start();
    // A day whose month and day differ, so that the two orders write it differently.
    double daysAgo = 40;
    // On the 5th of May both orders would write the same text and the test would prove nothing.
    // Going one day further back gives the 4th of May, which differs.
    while (DateTime::Now().AddDays(-daysAgo).Day() == DateTime::Now().AddDays(-daysAgo).Month())
        ++daysAgo;
    const ExerciseLogPtr first =
        MakeSession("A", daysAgo, {{"Barbell Bench Press", {"8"}, 100}, {"Barbell Curl", {"8"}, 50}});
    const ExerciseLogPtr second =
        MakeSession("B", 2, {{"Barbell Bench Press", {"8"}, 110}, {"Barbell Curl", {"8"}, 55}});
    // Both exercises are in both sessions, so their charts can share the days. The risk tested is
    // that the shared texts outlive a change of the date setting.
    ExerciseStats& stats = OpenStats();
    // Rows made again and not drawn yet.
    stats.LoadIn();
    const QStringList monthFirst = {Day(first, false), Day(second, false)};
    EXPECT_EQ(Report(stats, "Barbell Bench Press").Chart()->XValues(), monthFirst);
    EXPECT_EQ(Report(stats, "Barbell Curl").Chart()->XValues(), monthFirst) << "The same sessions, the same days";

    // Making the rows again resets what was written. Only the curl's chart is then read before the
    // setting changes, so the bench press chart is read for the first time afterwards and must not
    // take over the days already written for the curl.
    stats.LoadIn();
    EXPECT_EQ(Report(stats, "Barbell Curl").Chart()->XValues(), monthFirst);
    User().SetCalendarFormat("dd/mm/yyyy");
    const QStringList dayFirst = {Day(first, false), Day(second, false)};
    // Guards the choice of the day above: if both formats gave equal texts, the next check could
    // not fail.
    ASSERT_NE(dayFirst, monthFirst);
    EXPECT_EQ(Report(stats, "Barbell Bench Press").Chart()->XValues(), dayFirst)
        << "A row drawn after the settings changed writes its days anew";
}

TEST_F(ExerciseStatsTest, TheFilterAndTheCategoriesNarrowTheRowsAndTheCurrentButtonIsLit)
{
    Start();
    // Opened before any session exists, to see that an empty screen counts 0/0 and that stepping
    // through the categories does no harm with only one of them.
    ExerciseStats& empty = OpenStats();
    EXPECT_TRUE(empty.NoData());
    EXPECT_EQ(empty.TotalReportsText(), "0/0");
    empty.ChangeCategory(false);
    empty.PushCategoryList();
    StepFrames(2);
    EXPECT_EQ(&Top<ExerciseStats>(), &empty) << "One category gives no list";

    for (int day = 2; day > 0; --day)
        MakeSession("Mixed", day,
                    {{"Jogging", {}, 0, 2.0f, 20, 3},
                     {"Barbell Bench Press", {"8"}, 100},
                     {"Incline Push-Up", {"10"}},
                     {"Goblet Squat", {"8"}, 40}});
    // Opens the screen again because the sessions were made after the first opening. Each of the
    // four exercises is done on two days, which is what a row needs.
    ExerciseStats& stats = OpenStats();
    ASSERT_EQ(stats.Reports().size(), 4u);
    EXPECT_EQ(Titles(stats), QStringList({"Barbell Bench Press", "Goblet Squat", "Incline Push-Up", "Jogging"}));
    const QStringList categories = stats.Categories();
    // The steps below use the entries at index 1 and 2 besides the first, which stands for all
    // categories.
    ASSERT_GE(categories.size(), 3);
    EXPECT_EQ(categories.first(), ExerciseStats::AllCategories);
    EXPECT_EQ(stats.HighlightedCategory(), 0);

    // The total keeps counting every row while the first number counts those shown, hence 1/4 and
    // not 1/1. Case does not matter either.
    stats.ChangeFilter("RUNNING");
    EXPECT_EQ(Titles(stats, true), QStringList({"Jogging"})) << "Running and jogging are one word family";
    EXPECT_EQ(stats.TotalReportsText(), "1/4");
    stats.ClearFilter();
    EXPECT_EQ(stats.TotalReportsText(), "4/4");

    // True steps back and false steps forward. From index 0 the first step back lands on the last
    // category, and the two steps forward then pass through 0 to reach 1.
    stats.ChangeCategory(true);
    EXPECT_EQ(stats.Category(), categories.last()) << "Back from the first wraps to the last";
    EXPECT_EQ(stats.HighlightedCategory(), int(categories.size()) - 1);
    stats.ChangeCategory(false);
    stats.ChangeCategory(false);
    EXPECT_EQ(stats.HighlightedCategory(), 1);
    // Hidden rows stay in the list with Visible off, so every report is checked in both
    // directions. The bodyweight category also takes exercises that use body weight while
    // belonging to another category.
    for (const ExerciseReport* report : stats.Reports())
        EXPECT_EQ(report->Visible, report->MyExercise()->Category() == categories[1]
                                       || (categories[1] == "bodyweight" && report->MyExercise()->UsesBodyWeight()))
            << report->Title().toStdString();

    stats.PushCategoryList();
    StepFrames(2);
    // Hands the choice to the statistics screen directly, in place of a press in the list that was
    // just pushed.
    stats.CategorySelected(categories[2]);
    StepFrames(2);
    EXPECT_EQ(stats.Category(), categories[2]);
    EXPECT_EQ(stats.HighlightedCategory(), 2) << "The chosen category's button is the lit one";
}

TEST_F(ExerciseStatsTest, FiguresReadAheadGiveWhatReadingAtTheOpeningGivesInTheUnitsOfTheOpening)
{
    // Three exercises reach two sessions each. The bench press also has a session of undone sets
    // at 140, which must count neither as a best nor as a point in either way of reading.
    Start();
    MakeSession("A", 3, {{"Barbell Bench Press", {"8", "8"}, 100}, {"Jogging", {}, 0, 2.0f, 20, 3}});
    MakeSession("B", 2, {{"Barbell Bench Press", {"8", "6"}, 125}, {"Jogging", {}, 0, 3.5f, 30, 4}});
    MakeSession("C", 1, {{"Barbell Bench Press", {"0", "0"}, 140}, {"Incline Push-Up", {"10", "12"}}});
    MakeSession("D", 0, {{"Incline Push-Up", {"15"}}});
    // Each row's best and chart, written out.
    const auto rows = [](const ExerciseStats& stats) {
        // Putting every compared figure of a row into one text lets a single comparison cover
        // best, sets, date and both axes, and a failure then prints the whole row.
        QStringList rows;
        for (const ExerciseReport* report : stats.Reports()) {
            QStringList values;
            for (const float value : report->Chart()->YValues())
                values.append(QString::number(value));
            rows.append(QStringList{report->Title(), report->BestValue(), report->BestSets(), report->BestDate(),
                                    values.join(' '), report->Chart()->XValues().join(' ')}
                            .join(" | "));
        }
        return rows;
    };
    // Gathered in pounds and miles, and opened in them or after a change to kilograms and kilometres.
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        // Set back on each pass, because the gathering must happen in pounds and miles even when
        // the pass opens the screen in metric units.
        User().SetUsesMetric(false);
        ExerciseStats::GatherAhead();
        User().SetUsesMetric(metric);
        ExerciseStats& stats = OpenStats();
        // Makes sure the rows really come from the gathering ahead. Otherwise the test would
        // compare two ordinary readings with each other.
        ASSERT_TRUE(stats.RowsGatheredAhead());
        // Taken as text before LoadIn, which replaces the rows with newly read ones.
        const QStringList ahead = rows(stats);
        stats.LoadIn();
        ASSERT_FALSE(stats.RowsGatheredAhead());
        EXPECT_EQ(ahead, rows(stats));
        ASSERT_EQ(ahead.size(), 3);
        // Index 2 is Jogging, as the rows are sorted by title. Checking its unit shows that both
        // ways do not merely agree on the wrong one.
        EXPECT_TRUE(ahead[2].startsWith("Jogging | " + QString(metric ? "5.6 km" : "3.5 miles")))
            << ahead[2].toStdString();
    }
}

TEST_F(ExerciseStatsTest, TheFirstRowOfCardsDrawsItsChartsAtPhoneAndTabletSizes)
{
    Start();
    for (int day = 6; day > 0; --day)
        MakeSession("Mixed", day,
                    {{"Barbell Bench Press", {"8"}, 100.0f + float(day)},
                     {"Goblet Squat", {"8"}, 40.0f + float(day)},
                     {"Incline Push-Up", {"10", QString::number(day)}},
                     {"Jogging", {}, 0, 2.0f + float(day), 20, 3}});
    Driver& driver = OpenWindow();
    for (const QSize size : {QSize(390, 844), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        // The size is set before the screen opens, so the cards are laid out for it from the
        // start.
        driver.Resize(size);
        OpenStats();
        driver.Settle();
        const QList<QQuickItem*> grids = Items::Matching(driver.Window(), "@Grid", false);
        ASSERT_EQ(grids.size(), 1);
        const QRectF list = Items::RectangleOf(grids.first());
        // Counting the cards checked keeps the loop from passing when it finds none in the first
        // row.
        int drawn = 0;
        for (QQuickItem* card : Items::Matching(driver.Window(), "@ExerciseReport", false)) {
            // A card of the first row starts at the list's top, and one of the second row at least
            // a card's height lower. Half a height tells them apart with room for margins.
            const QRectF place = Items::RectangleOf(card);
            // The cards of the first row, which stand whole in the list as it opens.
            if (place.top() > list.top() + place.height() / 2)
                continue;
            auto* graph = card->findChild<QQuickItem*>("ProgressGraph");
            ASSERT_TRUE(graph);
            const auto* chart = graph->property("areaChart").value<OrbiskGraph_AreaChart*>();
            ASSERT_TRUE(chart);
            EXPECT_FALSE(chart->Points().empty());
            EXPECT_EQ(graph->opacity(), 1) << "A card whole in view shows its chart";
            for (const char* part : {"Points", "LeftXAxis"}) {
                const auto* item = graph->findChild<QQuickItem*>(part);
                ASSERT_TRUE(item) << part;
                EXPECT_TRUE(item->isVisible()) << part;
            }
            ++drawn;
        }
        // The wide size holds three cards in a row and the narrow one a single card, so with four
        // exercises both sizes leave cards below the first row.
        EXPECT_EQ(drawn, size.width() > 1000 ? 3 : 1);
    }
}

TEST_F(ExerciseStatsTest, ACardCutOffByTheListMakesItsChartOnceScrolledWholeIntoView)
{
    // The same data at phone width puts the cards in one column, so that one of them crosses the
    // lower edge of the list.
    Start();
    for (int day = 6; day > 0; --day)
        MakeSession("Mixed", day,
                    {{"Barbell Bench Press", {"8"}, 100.0f + float(day)},
                     {"Goblet Squat", {"8"}, 40.0f + float(day)},
                     {"Incline Push-Up", {"10", QString::number(day)}},
                     {"Jogging", {}, 0, 2.0f + float(day), 20, 3}});
    Driver& driver = OpenWindow();
    driver.Resize(QSize(390, 844));
    OpenStats();
    driver.Settle();
    const QList<QQuickItem*> grids = Items::Matching(driver.Window(), "@Grid", false);
    ASSERT_EQ(grids.size(), 1);
    const QRectF list = Items::RectangleOf(grids.first());
    const auto graphOf = [](QQuickItem* card) { return Shown(card, "ProgressGraph"); };
    // Asked again after the drag instead of keeping the items, since the list may make other items
    // for its cards while it scrolls. Only the title is carried over.
    const auto cards = [&] { return Items::Matching(driver.Window(), "@ExerciseReport", false); };
    QString cutOff;
    for (QQuickItem* card : cards()) {
        const QRectF place = Items::RectangleOf(card);
        const QString title = card->findChild<QQuickItem*>("TitleText")->property("text").toString();
        QQuickItem* graph = graphOf(card);
        ASSERT_TRUE(graph);
        const auto* chart = graph->property("areaChart").value<OrbiskGraph_AreaChart*>();
        ASSERT_TRUE(chart);
        // Three cases: a card that ends inside the list must have its chart, one that the lower
        // edge cuts must not have it yet, and one wholly below the edge is not judged.
        if (place.bottom() <= list.bottom()) {
            EXPECT_FALSE(chart->Points().empty()) << title.toStdString() << " stands whole in view";
        } else if (place.top() < list.bottom()) {
            EXPECT_TRUE(chart->Points().empty()) << title.toStdString() << " shows only in part";
            // Keeps the first card cut off, which the drag below is to bring in.
            if (cutOff.isEmpty())
                cutOff = title;
        }
    }
    ASSERT_FALSE(cutOff.isEmpty()) << "A card stands cut off at the list's end as it opens";

    // Dragging upwards by half the list's height scrolls the content up by about that much.
    driver.Drag("@Grid", QPoint(0, -int(list.height() / 2)));
    driver.Settle();
    bool shown = false;
    for (QQuickItem* card : cards()) {
        if (card->findChild<QQuickItem*>("TitleText")->property("text").toString() != cutOff)
            continue;
        ASSERT_LE(Items::RectangleOf(card).bottom(), list.bottom()) << "The drag brought it whole into view";
        QQuickItem* graph = graphOf(card);
        ASSERT_TRUE(graph);
        const auto* chart = graph->property("areaChart").value<OrbiskGraph_AreaChart*>();
        ASSERT_TRUE(chart);
        EXPECT_FALSE(chart->Points().empty());
        EXPECT_EQ(graph->opacity(), 1);
        const auto* points = graph->findChild<QQuickItem*>("Points");
        ASSERT_TRUE(points);
        EXPECT_TRUE(points->isVisible());
        // Without this flag a card that was not found again would let the loop end without a
        // single check.
        shown = true;
    }
    EXPECT_TRUE(shown) << cutOff.toStdString();
}

TEST_F(ExerciseStatsTest, RowsGatheredAheadServeOnlyWhileNoSessionOrPerformedExerciseChanged)
{
    // The cases build on one another: each change stays for those after it, so their order is part
    // of the test.
    Start();
    const auto instance = [](const ExerciseLogPtr& session, int index) {
        return Exercises().GetInstance(session->ExerciseInstanceIDs().at(index));
    };
    MakeSession("A", 4, {{"Barbell Bench Press", {"8"}, 100}, {"Goblet Squat", {"8"}, 40}});
    const ExerciseLogPtr second =
        MakeSession("B", 3, {{"Barbell Bench Press", {"8"}, 110}, {"Goblet Squat", {"8"}, 45}});
    // Assigned by the third case and used by the fourth through the captured reference. The fourth
    // therefore cannot run before it or alone.
    ExerciseLogPtr third;
    struct Case {
        const char* change;
        std::function<void()> make;
        QStringList titles;
        bool served = false;
    };
    // The titles follow from the need for two done sessions. Skipping the bench press of B leaves
    // it only in A, session C brings it back to two, and undoing C's sets takes it away again. The
    // last case does the same to the squat, which leaves no row.
    const std::vector<Case> cases = {
        {"nothing", [] {}, {"Barbell Bench Press", "Goblet Squat"}, true},
        {"a performed exercise skipped", [&] { instance(second, 0)->SetSkipped(true); }, {"Goblet Squat"}},
        {"a new session",
         [&] {
             third = MakeSession("C", 2, {{"Barbell Bench Press", {"10"}, 120}});
         },
         {"Barbell Bench Press", "Goblet Squat"}},
        {"its sets undone", [&] { instance(third, 0)->SetReps({"0"}); }, {"Goblet Squat"}},
        {"a field written in place", [&] { instance(second, 1)->SyncData().Set("Skipped", true); }, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        // Gathers from the data as the earlier cases left it, so that just this case's change lies
        // between the gathering and the opening.
        ExerciseStats::GatherAhead();
        test.make();
        ExerciseStats& stats = OpenStats();
        // A stale gathering would show in the titles too, but this also catches rows dropped
        // without need in the first case.
        EXPECT_EQ(stats.RowsGatheredAhead(), test.served) << "Gathered anew after any change";
        EXPECT_EQ(Titles(stats), test.titles);
        EXPECT_EQ(stats.NoData(), test.titles.isEmpty());
    }
    ExerciseStats& again = OpenStats();
    EXPECT_FALSE(again.RowsGatheredAhead()) << "Rows gathered ahead serve one opening";
    EXPECT_EQ(Titles(again), QStringList());
}

} // namespace
