#pragma once

#include "charts/OrbiskGraph.h"

/// How a bar chart's bars appear.
class BarGraph {
    Q_GADGET
    QML_VALUE_TYPE(barGraph)
    QML_UNCREATABLE("")
public:
    enum BarGraphDisplayType { Instant, ShowOneByOne, AnimateOneByOne, AnimateAllAtOnce };
    Q_ENUM(BarGraphDisplayType)
};
using BarGraphDisplayType = BarGraph::BarGraphDisplayType;

/// One bar: it stands on its position, centred on it, and grows from its bottom edge.
struct OrbiskGraph_SingleBar {
    QPointF position;
    float width = 0;
    float height = 0; ///< As laid out: 0 while a growth is pending.
    QString text;
    QColor color;
    bool DoneGrowing = true;
    float m_finalWidth = 0;
    float m_finalHeight = 0;
    float m_finalAnimTime = 0;
    float value = 0;
    // When, in seconds after the drawing, it gets its text and colour or begins to grow, and what it shows then.
    float startAt = 0;
    QString finalText;
    QColor finalColor;

    void SetBarSizeAndPosition(float xPos, float barHeight, float barWidth, QPointF graphMin, float barAnimationTime);
    void SetBarText(const QString& barText) { text = barText; }
    void SetBarColor(const QColor& barColor) { color = barColor; }
};

/// Draws one vertical bar per value, left to right, each in its own colour with its value and unit, plus x and y axis
/// markers. The bars appear at once, one after another, or grow from the bottom.
class OrbiskGraph_BarChart : public OrbiskGraph {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by a screen")
    Q_PROPERTY(QVariantList bars READ BarList NOTIFY drawn)
    Q_PROPERTY(float overhang READ Overhang NOTIFY drawn)
    Q_PROPERTY(float timelineLength READ TimelineLength NOTIFY drawn)
public:
    using OrbiskGraph::OrbiskGraph;

    // The layout's values.
    BarGraphDisplayType GraphDisplayType = BarGraph::Instant;
    float BarShowTime = 0;
    float HeightLeewayPercentage = 0;
    float XBarWidth = 1;
    QString BarValueText;
    QString BarValueTextSingle;
    int XAxisElementNumber = 2;
    int YAxisElementNumber = 2;
    int XAxisTextSpacing = 30;
    int YAxisTextSpacing = 30;

    void AddSingleValueSetToGraph(const QString& xVal, float yVal, const QColor& displayColor,
                                  const QString& yValueLabel) override;
    using OrbiskGraph::SetUpGraphViaValues;
    void SetUpGraphViaValues(const QStringList& xVals, const QList<float>& yVals, const QList<QColor>& displayColors,
                             const QString& yValueLabel) override;
    void ClearOutGraphElements() override;

    /// Bar `index`'s height `seconds` after the drawing, as a share of its final height.
    Q_INVOKABLE float GrowthAt(int index, float seconds) const;
    /// Whether bar `index` shows its final text and colour `seconds` after the drawing.
    Q_INVOKABLE bool ShownAt(int index, float seconds) const;

    const std::vector<OrbiskGraph_SingleBar>& Bars() const { return m_graphBars; }
    /// How far the bars at the ends reach past the bounds.
    float Overhang() const;
    /// How long after a drawing the last bar is complete.
    float TimelineLength() const;

private:
    void DrawBars();
    QVariantList BarList() const;

    std::vector<OrbiskGraph_SingleBar> m_graphBars;
};
