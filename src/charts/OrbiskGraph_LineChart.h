#pragma once

#include "charts/OrbiskGraph.h"

/// Draws each value as a point with its value and unit, joins neighbours with straight pieces, and adds x and y axis
/// markers; one value set or several, each in its colour.
class OrbiskGraph_LineChart : public OrbiskGraph {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by a screen")
    /// The points that show their texts or are tapped, each with its place in `Points()`; the dots of all of them,
    /// and the lines, are `ChartDots`' and `ChartSeries`'.
    Q_PROPERTY(QVariantList markers READ MarkerList NOTIFY pointsChanged)
    Q_PROPERTY(float revealDelay READ RevealDelay CONSTANT)
    Q_PROPERTY(float revealTime MEMBER ChartRevealTime NOTIFY drawn)
public:
    explicit OrbiskGraph_LineChart(QObject* parent = nullptr);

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
    /// The view's measures of the point texts: the plot's size on screen, the width of one character (the widest
    /// digit's), a text box's padding across and its height, and how far its bottom stands above its dot's centre.
    /// From then on a text shows only where it keeps clear of the others: the latest value's first, then the
    /// highest's and the lowest's, then the rest from left to right.
    Q_INVOKABLE void FitTexts(float plotWidth, float plotHeight, float characterWidth, float padding, float boxHeight,
                              float gap);
    /// Where the text box of point `index` stands on the plot, in the view's terms; empty until the texts are fitted.
    QRectF TextBox(size_t index) const { return index < m_textBoxes.size() ? m_textBoxes[index] : QRectF(); }
    /// Whether point `index` shows its text.
    bool TextShown(size_t index) const;

    const std::vector<OrbiskGraph_Point>& Points() const override { return m_graphPoints; }
    const std::vector<ChartLine>& Lines() const { return m_graphLines; }
    /// Each set's line through its points.
    const std::vector<ChartRun>& Strokes() const override { return m_strokes; }
    const std::vector<QPointF>& Vectors() const { return m_graphVectors; }
    static float RevealDelay() { return 0.5f; }

signals:
    /// The points changed, or which of them show their texts: at every drawing, and when the texts are fitted anew.
    /// Fitting follows the plot's size, which follows the y markers' gutter, so it must not tell of a new drawing.
    void pointsChanged();

private:
    void DrawChart();
    void DrawSet(const QList<float>& values, const QColor& color, bool addVectors, int set);
    void Fit();

    QVariantList MarkerList() const;

    std::vector<OrbiskGraph_Point> m_graphPoints;
    std::vector<ChartLine> m_graphLines;
    std::vector<ChartRun> m_strokes;
    std::vector<QPointF> m_graphVectors;
    float m_yMin = 0;
    float m_yMax = 0;
    bool m_textsShown = true;
    struct TextRoom {
        float plotWidth = 0;
        float plotHeight = 0;
        float characterWidth = 0;
        float padding = 0;
        float boxHeight = 0;
        float gap = 0;
    } m_room;
    std::vector<QRectF> m_textBoxes;
    std::vector<bool> m_fitted;
};
