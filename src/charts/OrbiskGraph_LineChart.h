#pragma once

#include "charts/OrbiskGraph.h"

/// Draws each value as a point with its value and unit, joins neighbours with straight pieces, and adds x and y axis
/// markers; one value set or several, each in its colour.
class OrbiskGraph_LineChart : public OrbiskGraph {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by a screen")
    Q_PROPERTY(QVariantList lines READ LineList NOTIFY drawn)
    Q_PROPERTY(QVariantList points READ PointList NOTIFY drawn)
    Q_PROPERTY(float revealDelay READ RevealDelay CONSTANT)
    Q_PROPERTY(float revealTime MEMBER ChartRevealTime NOTIFY drawn)
public:
    using OrbiskGraph::OrbiskGraph;

    // The layout's values.
    float LineThickness = 1;
    float HeightLeewayPercentage = 0;
    float ChartRevealTime = 0;
    int XAxisElementNumber = 2;
    int YAxisElementNumber = 2;
    int XAxisTextSpacing = 30;
    int YAxisTextSpacing = 30;
    /// Up to this many points, every point shows its text; more show it only when tapped.
    int TextsShownUpTo = 7;

    void AddSingleXAndYValueToGraph(const QString& xVal, float yVal, const QString& yValueLabel) override;
    using OrbiskGraph::SetUpGraphViaValues;
    void SetUpGraphViaValues(const QStringList& xVals, const QList<float>& yVals, const QString& yValueLabel) override;
    void SetUpGraphViaMultipleValueSets(const QStringList& xVals, const QList<QList<float>>& yVals,
                                        const QList<QColor>& displayColors, const QString& yValueLabel) override;
    void ClearOutGraphElements() override;

    /// A tap on point `index` grows it and shows its text, or returns a grown one to normal.
    Q_INVOKABLE void TapPoint(int index);
    Q_INVOKABLE float CoverAt(float seconds) const { return SweepCover(seconds, RevealDelay(), ChartRevealTime); }

    const std::vector<OrbiskGraph_Point>& Points() const { return m_graphPoints; }
    const std::vector<ChartLine>& Lines() const { return m_graphLines; }
    const std::vector<QPointF>& Vectors() const { return m_graphVectors; }
    static float RevealDelay() { return 0.5f; }

private:
    void DrawChart();
    void DrawSet(const QList<float>& values, const QColor& color, bool addVectors, int set);

    QVariantList LineList() const;
    QVariantList PointList() const;

    std::vector<OrbiskGraph_Point> m_graphPoints;
    std::vector<ChartLine> m_graphLines;
    std::vector<QPointF> m_graphVectors;
    float m_yMin = 0;
    float m_yMax = 0;
    bool m_textsShown = true;
};
