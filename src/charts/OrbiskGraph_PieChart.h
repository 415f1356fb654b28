#pragma once

#include "charts/OrbiskGraph.h"

#include <QSizeF>

/// The pie chart's choices: in which order the slices stand, and how the pie is revealed.
class PieChart {
    Q_GADGET
    QML_VALUE_TYPE(pieChart)
    QML_UNCREATABLE("")
public:
    enum PieChartDisplayOrder { InputOrder, AscendingOrder, DescendingOrder };
    Q_ENUM(PieChartDisplayOrder)
    enum PieChartShowType { Instant, FullReveal, SliceBySlice };
    Q_ENUM(PieChartShowType)
};
using PieChartDisplayOrder = PieChart::PieChartDisplayOrder;
using PieChartShowType = PieChart::PieChartShowType;

/// One slice: it covers the circle from the fill origin (the top, turning counter-clockwise) up to `fill`, and the
/// slices before it lie in front, so it shows from the previous slice's end to its own.
struct OrbiskGraph_PieSlice {
    float m_myProportion = 0;
    float start = 0;
    float fill = 0;
    /// Where its percentage stands, in degrees from the top, counter-clockwise.
    float textAngle = 0;
    /// How its percentage is written: at most two decimals unless the chart says otherwise.
    QString textFormat = QStringLiteral("####0.##");
    QString text;
    QColor color;
    QSizeF size;

    /// Returns where the next slice starts.
    float SetSliceProportion(float myProportion, float prevPortion);
    void SetSliceColor(const QColor& sliceColor) { color = sliceColor; }
};

/// An entry of the pie's legend.
struct PieLegendEntry {
    QString text;
    QString name;
    QString value;
    QColor color;
};

/// A value with its x string and colour, for reordering.
struct InternalPieSlice {
    QString xVal;
    float yVal = 0;
    QColor col;
};

/// Draws each value as a slice sized by its share of the total, labels every slice with its percentage, lists the
/// values in a legend and reveals the pie by unwinding a round cover.
class OrbiskGraph_PieChart : public OrbiskGraph {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by a screen")
    Q_PROPERTY(QVariantList slices READ SliceList NOTIFY drawn)
    Q_PROPERTY(QVariantList legend READ LegendList NOTIFY drawn)
    Q_PROPERTY(float revealLength READ RevealLength NOTIFY drawn)
public:
    using OrbiskGraph::OrbiskGraph;

    // The layout's values.
    bool DisplayOutline = true;
    QSizeF PieSliceSizeDelta{580, 580};
    PieChartDisplayOrder SliceDisplayOrder = PieChart::InputOrder;
    PieChartShowType ChartShowType = PieChart::Instant;
    float ChartRevealTime = 0;
    /// How every slice writes its percentage; a screen that also lists the shares in its own texts gives its own
    /// pattern here and takes those texts from the slices, so one share reads the same in both places.
    QString SliceTextFormat = QStringLiteral("####0.##");

    void AddSingleValueSetToGraph(const QString& xVal, float yVal, const QColor& displayColor,
                                  const QString& yValueLabel) override;
    using OrbiskGraph::SetUpGraphViaValues;
    void SetUpGraphViaValues(const QStringList& xVals, const QList<float>& yVals, const QList<QColor>& displayColors,
                             const QString& yValueLabel) override;
    void ClearOutGraphElements() override;
    QString Note() const override;

    /// The share of the circle that the cover hides `seconds` after a drawing; it unwinds from the fill origin.
    Q_INVOKABLE float CoverAt(float seconds) const;
    float RevealLength() const;

    const std::vector<OrbiskGraph_PieSlice>& Slices() const { return m_chartSlices; }
    const std::vector<PieLegendEntry>& Legend() const { return m_chartLegends; }

private:
    void DrawPie();
    void Reorder();
    QVariantList SliceList() const;
    QVariantList LegendList() const;

    std::vector<OrbiskGraph_PieSlice> m_chartSlices;
    std::vector<PieLegendEntry> m_chartLegends;
    float m_total = 0;
};
