/*
 * Registers and drives a test screen for four chart kinds. A registered setup writes the kind, set
 * count and point count into public fields; StartTest reads them, fills the matching chart with
 * random data and sets the heading and report for the view. AddValue extends the chart of the
 * current kind, and PickRandomTest rewrites the same fields before it calls StartTest again. All
 * random numbers come from one generator, so each draw shifts those that follow.
 */
#include "charts/GraphingSuite.h"

#include "base/Log.h"
#include "ui/stack/ScreenRegistry.h"

void RegisterChartScreens(ScreenRegistry& registry)
{
    const QUrl view = ScreenRegistry::ViewUrl("Kindora.Charts", "GraphingSuiteView");
    registry.AddAs<GraphingSuite>("GraphingSuite", view);
    // Registers the suite once more under another name with its test fixed. The outer lambda may
    // hold references because it is called only within this function; the inner one copies its
    // three values, so it stays valid after the function has returned.
    const auto held = [&registry, &view](const QString& name, GraphingSuite::TestGraphType type,
                                         GraphingSuite::TestGraphSetNum sets, int points = 5) {
        registry.AddAs<GraphingSuite>(name, view, {}, [type, sets, points](GraphingSuite* suite) {
            suite->MyGraphType = type;
            suite->GraphSetNum = sets;
            suite->TotalGraphPoints = points;
        });
    };
    held("BarChartDemo", GraphingSuite::Bar, GraphingSuite::OneSet);
    held("LineChartDemo", GraphingSuite::Line, GraphingSuite::OneSet);
    held("LineChartSetsDemo", GraphingSuite::Line, GraphingSuite::ThreeSets);
    held("AreaChartDemo", GraphingSuite::Area, GraphingSuite::OneSet);
    held("AreaChartSetsDemo", GraphingSuite::Area, GraphingSuite::TwoSets);
    held("PieChartDemo", GraphingSuite::PieChart, GraphingSuite::OneSet);
    // How each kind shows a single value.
    held("BarChartOneValueDemo", GraphingSuite::Bar, GraphingSuite::OneSet, 1);
    held("LineChartOneValueDemo", GraphingSuite::Line, GraphingSuite::OneSet, 1);
    held("AreaChartOneValueDemo", GraphingSuite::Area, GraphingSuite::OneSet, 1);
    held("PieChartOneValueDemo", GraphingSuite::PieChart, GraphingSuite::OneSet, 1);
}

// The generator starts from a random seed, so runs differ. For a repeatable test, call Seed first
// and StartTest after it.
GraphingSuite::GraphingSuite()
    : BarChartEx(new OrbiskGraph_BarChart(this))
    , LineGraphEx(new OrbiskGraph_LineChart(this))
    , AreaChartEx(new OrbiskGraph_AreaChart(this))
    , PieChartEx(new OrbiskGraph_PieChart(this))
    , m_random(std::random_device{}())
{
    // The test layout's values.
    BarChartEx->GraphDisplayType = BarGraph::AnimateAllAtOnce;
    BarChartEx->BarShowTime = 0.6f;
    BarChartEx->XBarWidth = 0.6f;
    BarChartEx->BarValueText = "hrs";
    BarChartEx->BarValueTextSingle = "hr";
    BarChartEx->XAxisElementNumber = 5;
    BarChartEx->YAxisElementNumber = 5;
    LineGraphEx->LineThickness = 3;
    LineGraphEx->ChartRevealTime = 1;
    LineGraphEx->XAxisElementNumber = 5;
    LineGraphEx->YAxisElementNumber = 5;
    AreaChartEx->LineThickness = 3;
    AreaChartEx->HeightLeewayPercentage = 0.1f;
    AreaChartEx->IncludeFirstDotIfApplicable = true;
    AreaChartEx->YAxisElementNumber = 5;
    // PieChart is also an enumerator of this class. Before `::` C++ looks up only types and
    // namespaces, so the enumerator does not get in the way here.
    PieChartEx->ChartShowType = PieChart::FullReveal;
    PieChartEx->ChartRevealTime = 0.8f;
}

void GraphingSuite::Start()
{
    StartTest();
}

// Uniform from 0 up to, but not including, `highest`.
float GraphingSuite::RandomValue(float highest)
{
    return std::uniform_real_distribution<float>(0, highest)(m_random);
}

QColor GraphingSuite::RandomColor(float alpha)
{
    // Hue at random; saturation and brightness within what reads on a light and a dark card.
    const float hue = RandomValue(1);
    // Saturation runs from 0.45 to 0.85 and brightness from 0.65 to 0.95. Each draw is a statement
    // of its own, which fixes the order in which the generator is used.
    const float saturation = 0.45f + RandomValue(0.4f);
    const float brightness = 0.65f + RandomValue(0.3f);
    return QColor::fromHsvF(hue, saturation, brightness, alpha);
}

// Counts from 1: a count of 3 with the prefix "Slice #" gives "Slice #1" to "Slice #3". A count of
// 0 gives an empty list.
QStringList GraphingSuite::Numbers(int count, const QString& prefix) const
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts.append(prefix + QString::number(i));
    return texts;
}

void GraphingSuite::StartTest()
{
    // At least one value is made, since the set-up calls refuse empty lists.
    const int count = std::max(TotalGraphPoints, 1);
    // The enumerators count from 0, so OneSet gives 1 and ThreeSets gives 3.
    const int sets = GraphSetNum + 1;
    const auto values = [&](float highest) {
        QList<float> list;
        for (int i = 0; i < count; ++i)
            list.append(RandomValue(highest));
        return list;
    };
    const auto colors = [&](int number, float alpha) {
        QList<QColor> list;
        for (int i = 0; i < number; ++i)
            list.append(RandomColor(alpha));
        return list;
    };
    // One inner list per x value, holding one number per set: 5 points in 2 sets make five lists
    // of two. StoreValueSets expects this shape, with inner lists of equal length.
    const auto valueSets = [&] {
        QList<QList<float>> list;
        for (int i = 0; i < count; ++i) {
            QList<float> entry;
            for (int set = 0; set < sets; ++set)
                entry.append(RandomValue(250));
            list.append(entry);
        }
        return list;
    };

    QString kind;
    switch (MyGraphType) {
    case Bar:
        kind = "Bar chart";
        // Titles and bounds go first in each case, because a drawing uses the size that is set
        // when it is made.
        BarChartEx->SetAxisTitlesAndBounds("Day", "Hours", 300, 200);
        BarChartEx->SetUpGraphViaValues(Numbers(count), values(250), colors(count, 1), "Hrs");
        break;
    case Line:
        kind = "Line chart";
        LineGraphEx->SetAxisTitlesAndBounds("Day", "Weight", 300, 200);
        if (GraphSetNum == OneSet)
            LineGraphEx->SetUpGraphViaValues(Numbers(count), values(250), "Lbs");
        else
            LineGraphEx->SetUpGraphViaMultipleValueSets(Numbers(count), valueSets(), colors(sets, 1), "");
        break;
    case Area:
        kind = "Area chart";
        AreaChartEx->SetAxisTitlesAndBounds("Day", "Profit", 300, 200);
        // A single area set is flat: every point has the value 150.
        if (GraphSetNum == OneSet)
            AreaChartEx->SetUpGraphViaValues(Numbers(count), QList<float>(count, 150), "");
        else
            AreaChartEx->SetUpGraphViaMultipleValueSets(Numbers(count), valueSets(), colors(sets, 1), "");
        break;
    case PieChart:
        kind = "Pie chart";
        PieChartEx->SetAxisTitlesAndBounds("Days", "Avg. Tickets Sold", 580, 580);
        PieChartEx->SetUpGraphViaValues(Numbers(count, "Slice #"), values(250), colors(count, 0.65f), "Tix");
        break;
    }
    // Bar and pie charts ignore the set count, so the heading names it only for lines and areas,
    // as in "Line chart, 3 sets".
    const bool setsShown = (MyGraphType == Line || MyGraphType == Area) && GraphSetNum != OneSet;
    Set(m_heading, kind + (setsShown ? ", " + QString::number(sets) + " sets" : QString()));
    Report("Space adds a value. A click picks another test.");
    // MyGraphType is a plain field without a notifying setter, so this signal is what tells the
    // view that graphType may differ.
    emit changed();
}

void GraphingSuite::AddValue()
{
    const auto next = [](const OrbiskGraph* chart) { return QString::number(chart->GetTotalXValues() + 2); };
    switch (MyGraphType) {
    case PieChart:
        // The empty unit text leaves the saved one in place, as StoreValue replaces it only with a
        // text that is not empty.
        PieChartEx->AddSingleValueSetToGraph("Slice #" + next(PieChartEx), RandomValue(150), RandomColor(1), "");
        break;
    case Bar:
        BarChartEx->AddSingleValueSetToGraph(next(BarChartEx), RandomValue(250), RandomColor(1), "");
        break;
    case Line:
    case Area:
        // Only lines and areas are tested, since the other kinds are filled with one set whatever
        // GraphSetNum says. The return comes before the closing report, so a refusal is not
        // announced as an added value.
        if (GraphSetNum != OneSet) {
            Log::Error(Log::Ui, "ERROR: You cannot add individual value sets to this graph.");
            Log::Error(Log::Ui, "You can only add individual sets to graphs that have one set of x and y values. "
                                "You'll need to change all the values via SetUpGraphViaMultiValues to update them.");
            Report("A chart of several value sets takes no single values.");
            return;
        }
        if (MyGraphType == Line)
            LineGraphEx->AddSingleXAndYValueToGraph(next(LineGraphEx), RandomValue(250), "");
        else
            AreaChartEx->AddSingleXAndYValueToGraph(next(AreaChartEx), RandomValue(250), "");
        break;
    }
    Report("Added a value.");
}

void GraphingSuite::PickRandomTest()
{
    // Both ends of the integer range are included, so 0 to 3 covers the four kinds and 0 to 2 the
    // three set counts. A new enumerator needs a higher upper end to be picked.
    MyGraphType = TestGraphType(std::uniform_int_distribution<int>(0, 3)(m_random));
    GraphSetNum = TestGraphSetNum(std::uniform_int_distribution<int>(0, 2)(m_random));
    // From 2 to 19 points, so the single-value case does not come up here; the OneValue screens
    // show it.
    TotalGraphPoints = std::uniform_int_distribution<int>(2, 19)(m_random);
    StartTest();
}
