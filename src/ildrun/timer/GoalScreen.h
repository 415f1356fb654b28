#pragma once

#include "base/TimeSpan.h"
#include "charts/OrbiskGraph_BarChart.h"
#include "ildrun/timer/FastDisplays.h"
#include "ui/stack/UIState.h"

#include <array>

class FastLog;
class IldrunToolbar;

/// The summary of the latest fast: its length on three growing bars, the last five fasts on a chart, and the total and
/// average hours; then a rating prompt when one is due, or once the weekly schedule's introduction.
class GoalScreen : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool ownEdition READ IsOwnEdition CONSTANT)
    Q_PROPERTY(QStringList barTexts READ BarTexts NOTIFY changed)
    Q_PROPERTY(QList<float> barFills READ BarFills NOTIFY changed)
    Q_PROPERTY(QStringList captions READ Captions NOTIFY changed)
    Q_PROPERTY(QString blankDisplayText READ BlankDisplayText NOTIFY changed)
    Q_PROPERTY(bool growing READ IsGrowing NOTIFY changed)
    Q_PROPERTY(DisplayFastConstants* records MEMBER RecordsParent CONSTANT)
    Q_PROPERTY(OrbiskGraph_BarChart* chart MEMBER RecentFastsBarChart CONSTANT)
    Q_PROPERTY(bool chartEmpty READ IsChartEmpty NOTIFY changed)
    // The chart's colours: a running fast's bar, and every other bar.
    Q_PROPERTY(QColor runningColor READ RunningColor WRITE SetRunningColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor pastColor READ PastColor WRITE SetPastColor NOTIFY colorsChanged)
public:
    static constexpr int RecentFasts = 5;
    static constexpr int Bars = 3;

    GoalScreen();

    DisplayFastConstants* const RecordsParent;
    OrbiskGraph_BarChart* const RecentFastsBarChart;

    /// Finishes the growing bars at once, then makes the closing check.
    Q_INVOKABLE void EndElapsedGrow();
    Q_INVOKABLE void ActivateNewSelect();

    QStringList BarTexts() const { return m_barTexts; }
    QList<float> BarFills() const { return m_barFills; }
    /// "Hours", "Minutes", "Seconds" below a day, else "Days", "Hours", "Minutes".
    QStringList Captions() const;
    QString BlankDisplayText() const { return m_blankDisplayText; }
    bool IsGrowing() const { return m_growing.IsRunning(); }
    // The number of each bar and the number that fills it.
    std::array<int, Bars> Numbers() const { return m_totalElapsed; }
    std::array<int, Bars> Maxima() const { return m_maxElapsed; }
    TimeSpan TimeElapsed() const { return m_timeElapsed; }
    int TotalFastCount() const { return m_totalFastCount; }
    double TotalFastTime() const { return m_totalFastTime; }

    QColor RunningColor() const { return m_colors[0]; }
    QColor PastColor() const { return m_colors[1]; }
    void SetRunningColor(const QColor& color) { SetColor(0, color); }
    void SetPastColor(const QColor& color) { SetColor(1, color); }
    /// No finished fast stands among the recent ones: the chart would hold only empty places.
    bool IsChartEmpty() const;

signals:
    /// Only the chart shows the colours, and it tells its own drawing: the screen's other properties stay as they were.
    void colorsChanged();

protected:
    void Start() override;

private:
    /// A fast's whole days, hours and minutes as hours, without its seconds.
    static double LengthInHours(TimeSpan length);
    void SetBarNumbers();
    void DrawChart();
    void SetColor(int index, const QColor& color);
    void SetBar(int bar, float value);
    Routine GrowBars();
    void ClosingCheck();

    QPointer<IldrunToolbar> m_Toolbar;
    TimeSpan m_timeElapsed;
    std::array<std::shared_ptr<FastLog>, RecentFasts> m_lastFasts;
    std::array<int, Bars> m_totalElapsed{};
    std::array<int, Bars> m_maxElapsed{24, 60, 60};
    int m_totalFastCount = 0;
    double m_totalFastTime = 0;
    bool m_inDays = false;
    bool m_charted = false;
    QColor m_colors[2];

    QStringList m_barTexts{"00", "00", "00"};
    QList<float> m_barFills{0, 0, 0};
    QString m_blankDisplayText;
    Routine m_growing;
};
