#pragma once

#include "charts/OrbiskGraph.h"

#include <QPolygonF>

/// One segment of an area chart's fill: a body up to the lower of its two values, and a sloped top piece on it.
struct OrbiskGraph_AreaBar {
    QPointF position; ///< The bottom-left corner.
    float width = 0;
    float prevHeight = 0;
    float nextHeight = 0;
    float bodyHeight = 0;
    float topperHeight = 0;
    /// The top piece falls unmirrored; a rising or level segment mirrors it.
    bool mirrored = false;
    QColor color;
    int set = 0;

    /// The top piece's own height, as its template lays it out.
    static constexpr float TopperHeight = 0;

    void SetBarSizeAndPosition(float barWidth, int barNum, float prev, float next, QPointF graphMin);
    void SetBarColor(const QColor& barColor) { color = barColor; }
};

/// Draws values as a filled area under a line through points, with the first x string at the left end, a chosen one
/// at the right end and y axis markers; a cover then shrinks to reveal it.
class OrbiskGraph_AreaChart : public OrbiskGraph {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by a screen")
    /// The points that have a picture over their dot or in its place; the areas, lines and dots are painted by
    /// `ChartSeries` and `ChartDots`.
    Q_PROPERTY(QVariantList pictured READ PicturedList NOTIFY drawn)
    /// The tapped point, which grows and shows its texts: one or none.
    Q_PROPERTY(QVariantList activePoints READ ActivePoints NOTIFY drawn)
    Q_PROPERTY(QString leftText READ LeftText NOTIFY drawn)
    Q_PROPERTY(QString rightText READ RightText NOTIFY drawn)
    Q_PROPERTY(float revealDelay READ RevealDelay CONSTANT)
    Q_PROPERTY(float revealTime MEMBER ChartRevealTime NOTIFY drawn)
public:
    using OrbiskGraph::OrbiskGraph;

    // The layout's values.
    float LineThickness = 1;
    float HeightLeewayPercentage = 0;
    float ChartRevealTime = 1;
    bool IncludeFirstDotIfApplicable = false;
    int YAxisElementNumber = 2;
    int YAxisTextSpacing = 30;

    void AddSingleXAndYValueToGraph(const QString& xVal, float yVal, const QString& yValueLabel) override;
    using OrbiskGraph::SetUpGraphViaValues;
    void SetUpGraphViaValues(const QStringList& xVals, const QList<float>& yVals, const QString& yValueLabel) override;
    void SetUpGraphViaValues(const QStringList& xVals, const QList<float>& yVals, const QStringList& images,
                             const QString& yValueLabel, bool useLastXAxis) override;
    void SetUpGraphViaMultipleValueSets(const QStringList& xVals, const QList<QList<float>>& yVals,
                                        const QList<QColor>& displayColors, const QString& yValueLabel) override;
    void ClearOutGraphElements() override;

    void SetAllChartPointsToDefault();
    void SetAllChartPointsWithLabel(const QString& label);
    /// A tap on point `index`: it alone grows and shows its texts.
    Q_INVOKABLE void TapPoint(int index);
    /// The share of the cover still up `seconds` after a drawing.
    Q_INVOKABLE float CoverAt(float seconds) const { return SweepCover(seconds, RevealDelay(), ChartRevealTime); }

    /// Each run of segments that continue one another is one area, and each run of pieces one line.
    using Run = ChartRun;
    const std::vector<Run>& Fills() const override { return m_fills; }
    const std::vector<Run>& Strokes() const override { return m_strokes; }

    const std::vector<OrbiskGraph_AreaBar>& Bars() const { return m_graphBars; }
    const std::vector<OrbiskGraph_Point>& Points() const override { return m_graphPoints; }
    const std::vector<ChartLine>& Lines() const { return m_graphLines; }
    const std::vector<QPointF>& Vectors() const { return m_graphVectors; }
    QString LeftText() const { return m_leftText; }
    QString RightText() const { return m_rightText; }
    static float RevealDelay() { return 0.5f; }

private:
    void DrawChart(bool multiValues, bool useLastAxis);
    void DrawSet(const QList<float>& values, const QColor& color, bool addVectors, const QStringList& pictures,
                 int set);
    float HeightOf(float value) const;
    void JoinRuns();
    void AddPoint(QPointF position, float value, const QColor& color, const QStringList& pictures, int index, int set);

    QVariantList PicturedList() const;
    QVariantList ActivePoints() const;

    std::vector<OrbiskGraph_AreaBar> m_graphBars;
    std::vector<OrbiskGraph_Point> m_graphPoints;
    std::vector<ChartLine> m_graphLines;
    std::vector<QPointF> m_graphVectors;
    std::vector<Run> m_fills;
    std::vector<Run> m_strokes;
    QString m_leftText;
    QString m_rightText;
    float m_yMin = 0;
    float m_yMax = 0;
    float m_xSize = 0;
};
