#pragma once

#include "charts/OrbiskGraph_AreaChart.h"
#include "charts/OrbiskGraph_BarChart.h"
#include "charts/OrbiskGraph_LineChart.h"
#include "charts/OrbiskGraph_PieChart.h"
#include "ui/stack/UIState.h"

#include <random>

class ScreenRegistry;

/// Adds the developer screens of the charts: the suite, and the suite held at each chart kind. The app opens none.
void RegisterChartScreens(ScreenRegistry& registry);

/// For developers: one example chart of each kind, filled with random values. The space key adds a value to the chart
/// shown, and a click picks another random test.
class GraphingSuite : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int graphType READ GraphType NOTIFY changed)
    Q_PROPERTY(QString heading MEMBER m_heading NOTIFY changed)
    Q_PROPERTY(QString report MEMBER m_report NOTIFY changed)
    Q_PROPERTY(OrbiskGraph_BarChart* barChart MEMBER BarChartEx CONSTANT)
    Q_PROPERTY(OrbiskGraph_LineChart* lineChart MEMBER LineGraphEx CONSTANT)
    Q_PROPERTY(OrbiskGraph_AreaChart* areaChart MEMBER AreaChartEx CONSTANT)
    Q_PROPERTY(OrbiskGraph_PieChart* pieChart MEMBER PieChartEx CONSTANT)
public:
    enum TestGraphType { Bar, Line, Area, PieChart };
    Q_ENUM(TestGraphType)
    enum TestGraphSetNum { OneSet, TwoSets, ThreeSets };
    Q_ENUM(TestGraphSetNum)

    GraphingSuite();

    TestGraphType MyGraphType = Bar;
    TestGraphSetNum GraphSetNum = OneSet;
    int TotalGraphPoints = 5;

    OrbiskGraph_BarChart* const BarChartEx;
    OrbiskGraph_LineChart* const LineGraphEx;
    OrbiskGraph_AreaChart* const AreaChartEx;
    OrbiskGraph_PieChart* const PieChartEx;

    /// Fills the chart of `MyGraphType` with a new random test.
    void StartTest();
    /// The space key: one more value on the chart shown.
    Q_INVOKABLE void AddValue();
    /// A click: another chart kind, set count and number of values, at random.
    Q_INVOKABLE void PickRandomTest();
    /// Makes the random values repeatable.
    void Seed(unsigned seed) { m_random.seed(seed); }
    int GraphType() const { return MyGraphType; }

protected:
    void Start() override;

private:
    float RandomValue(float highest);
    QColor RandomColor(float alpha);
    QStringList Numbers(int count, const QString& prefix = {}) const;
    void Report(const QString& text) { Set(m_report, text); }

    std::mt19937 m_random;
    QString m_heading;
    QString m_report;
};
