#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqml.h>
#include <map>
#include <vector>

/// A chart's colour: an invalid or transparent black colour is none, and whatever paints it keeps its own colour.
bool IsNoColor(const QColor& color);

/// A text that a chart places: an axis marker, in the chart's own coordinates (y up, origin at the bounds' centre).
struct ChartText {
    QString text;
    QPointF position;
};

/// The marker at a value of an area or line chart, with its value and unit texts and an optional picture.
struct OrbiskGraph_Point {
    QPointF position;
    float m_yVal = 0;
    QString valueText;
    QString labelText;
    QColor iconColor;    ///< No colour: the theme's.
    QString m_pointName; ///< The x string of its picture.
    QString sprite;      ///< A picture's name; empty for none.
    QColor spriteColor;  ///< No colour: the picture as drawn.
    QString iconImage;   ///< A picture drawn in place of the dot; empty for the dot.
    /// How much a tapped dot grows.
    int SizeMultiplier = 5;
    /// Tapped: grown, with its texts shown.
    bool active = false;
    int set = 0;

    void SetYValue(float value);
    void SetTextValue(const QString& text) { valueText = text; }
    void SetLabelValue(const QString& text) { labelText = text; }
    void SetIconColor(const QColor& color) { iconColor = color; }
    void SetIconImage(const QString& picture) { iconImage = picture; }
    /// Tints the picture: each of its colours is multiplied by this one.
    void SetSpriteColor(const QColor& color) { spriteColor = color; }
    /// Shows the picture as it is drawn, untinted.
    void SetSpriteImage(const QString& text, const QString& picture);
    void PointTapped(bool setActive) { active = setActive; }
    /// A point has no statistics of its own to show: a tap on it is `PointTapped`.
    void StatsTapped() {}
};

/// A straight piece between two neighbouring points: its centre, its turn in degrees and its length.
struct ChartLine {
    QPointF from;
    QPointF to;
    QPointF position;
    float rotation = 0;
    float length = 0;
    float thickness = 1;
    QColor color;
    int set = 0;
};

/// A run of pieces that continue one another, in the chart's terms: a line through points, or the outline of an area,
/// which stands on its floor at both ends.
struct ChartRun {
    QColor color; ///< No colour: the theme's for its set.
    int set = 0;
    float thickness = 0;
    QPolygonF outline;
};

/// The chart component that keeps the values, their colours, pictures and unit, and places the axis markers. The four
/// chart kinds derive from it and lay out their elements, in C++, for a view that only paints them.
///
/// Positions are in the chart's own terms: a drawing area of `axisWidth` × `axisHeight` centred on its origin, y up.
/// Each set-up replaces the drawing whole and counts `drawing` up, which is a view's cue to replay its reveal.
class OrbiskGraph : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A chart kind holds the values")
    Q_PROPERTY(QString titleX READ TitleX NOTIFY drawn)
    Q_PROPERTY(QString titleY READ TitleY NOTIFY drawn)
    Q_PROPERTY(float axisWidth READ AxisWidth NOTIFY drawn)
    Q_PROPERTY(float axisHeight READ AxisHeight NOTIFY drawn)
    Q_PROPERTY(QVariantList xMarkers READ XMarkersList NOTIFY drawn)
    Q_PROPERTY(QVariantList yMarkers READ YMarkersList NOTIFY drawn)
    Q_PROPERTY(QString longestYMarker READ LongestYMarker NOTIFY drawn)
    Q_PROPERTY(QString note READ Note NOTIFY drawn)
    Q_PROPERTY(int drawing READ Drawing NOTIFY drawn)
public:
    explicit OrbiskGraph(QObject* parent = nullptr);

    // The set-up operations, which the chart kinds override to draw.
    virtual void AddSingleXAndYValueToGraph(const QString& xVal, float yVal, const QString& yValueLabel);
    virtual void AddSingleValueSetToGraph(const QString& xVal, float yVal, const QColor& displayColor,
                                          const QString& yValueLabel);
    virtual void SetUpGraphViaValues(const QStringList& xVals, const QList<float>& yVals, const QString& yValueLabel);
    virtual void SetUpGraphViaValues(const QStringList& xVals, const QList<float>& yVals,
                                     const QList<QColor>& displayColors, const QString& yValueLabel);
    /// The pictures are named glyphs or pictures; an empty name is none.
    virtual void SetUpGraphViaValues(const QStringList& xVals, const QList<float>& yVals, const QStringList& images,
                                     const QString& yValueLabel, bool useLastXAxis);
    virtual void SetUpGraphViaMultipleValueSets(const QStringList& xVals, const QList<QList<float>>& yVals,
                                                const QList<QColor>& displayColors, const QString& yValueLabel);
    virtual void ClearOutGraphElements();

    /// The titles, and the size of the drawing area that the next drawings use.
    void SetAxisTitlesAndBounds(const QString& xAxis, const QString& yAxis, float width, float height);

    int GetTotalXValues() const { return int(m_xSavedValues.size()); }
    void SetMinAndMaxYValues(float& yMin, float& yMax, float heightLeeWay) const;
    /// The indices of the x strings that get a marker, each once, in the order they are made.
    static std::vector<int> XMarkerIndices(int count, int marksToShow);
    void SetXAxisMarkers(const QStringList& xValues, const std::vector<QPointF>& axisPoints, int marksToShow,
                         int axisTextSpacing);
    void SetYAxisMarkers(float yMin, float yMax, int marksToShow, int axisTextSpacing);
    static float RoundToFloat(float roundNum, bool halfFloat);
    /// Which texts of a crowded chart are shown: taken in the order of `priority`, a box is kept when it stays
    /// `spacing` clear of every box kept before it. Indices that `priority` lacks are not kept.
    static std::vector<bool> KeepApart(const std::vector<QRectF>& boxes, const std::vector<int>& priority,
                                       float spacing);

    bool IsMultiSet() const { return !m_multiSavedValues.empty(); }
    const QStringList& XValues() const { return m_xSavedValues; }
    const QList<float>& YValues() const { return m_ySavedValues; }
    const QList<QColor>& Colors() const { return m_savedDisplayColors; }
    const QStringList& Pictures() const { return m_savedIconSprites; }
    QString YValueLabel() const { return m_savedYValueLabel; }
    /// Colour i, or no colour when fewer are held.
    QColor ColorAt(qsizetype index) const;
    /// Every entry of value set `set`, in x order; a set that an x string lacks reads as empty.
    QList<float> ValueSet(int set) const;
    int SetCount() const;

    const std::vector<ChartText>& XMarkers() const { return m_xAxisMarkers; }
    const std::vector<ChartText>& YMarkers() const { return m_yAxisMarkers; }
    /// Whether the axis markers are made at all: a chart without a marker template has none.
    bool HasMarkerTemplate = true;
    /// The values are counts, such as repetitions: the y markers stand at whole numbers only.
    bool WholeYMarkers = false;

    QString TitleX() const { return m_titleX; }
    QString TitleY() const { return m_titleY; }
    float AxisWidth() const { return m_AxisWidth; }
    float AxisHeight() const { return m_AxisHeight; }
    /// The y marker of the most characters, each digit an 8, which the view measures for their gutter.
    QString LongestYMarker() const;
    /// What to say instead of a chart: nothing to show, or just one value.
    virtual QString Note() const;
    int Drawing() const { return m_drawing; }

    /// What a chart's painted series shows, in the chart's terms: its filled areas, its lines, and its points, each in
    /// the order it is painted. A chart kind without them has none.
    virtual const std::vector<ChartRun>& Fills() const;
    virtual const std::vector<ChartRun>& Strokes() const;
    virtual const std::vector<OrbiskGraph_Point>& Points() const;

signals:
    /// The drawing or the titles changed.
    void drawn();

protected:
    /// Stores and reports whether the values were taken.
    bool StoreValue(const QString& xVal, float yVal, const QString& yValueLabel);
    bool StoreValues(const QStringList& xVals, const QList<float>& yVals, const QString& yValueLabel);
    bool StoreValueSets(const QStringList& xVals, const QList<QList<float>>& yVals, const QList<QColor>& displayColors,
                        const QString& yValueLabel);
    /// Appends a lone value once more, so that a line has two ends.
    void DoubleSingleValue();
    /// Ends a drawing: counts it and tells the view.
    void Publish();
    /// The share of a cover still up `time` seconds into a reveal that waits `delay` seconds, then shrinks evenly over
    /// `duration`; a duration of 0 or less shows the chart at once.
    static float SweepCover(float time, float delay, float duration);

    static QVariantMap ToMap(const OrbiskGraph_Point& point);
    static QVariantMap ToMap(const ChartLine& line);
    static QVariantList ToList(const std::vector<ChartText>& texts);

    float m_AxisWidth = 0;
    float m_AxisHeight = 0;
    QStringList m_xSavedValues;
    QList<float> m_ySavedValues;
    std::map<QString, QList<float>> m_multiSavedValues;
    QList<QColor> m_savedDisplayColors;
    QStringList m_savedIconSprites;
    QString m_savedYValueLabel;
    /// The values are one given value, doubled.
    bool m_singleValue = false;
    std::vector<ChartText> m_xAxisMarkers;
    std::vector<ChartText> m_yAxisMarkers;

private:
    QVariantList XMarkersList() const { return ToList(m_xAxisMarkers); }
    QVariantList YMarkersList() const { return ToList(m_yAxisMarkers); }

    QString m_titleX;
    QString m_titleY;
    int m_drawing = 0;
};

/// The piece from `from` to `to`: its long side, along its own vertical axis, lies on the line between them.
ChartLine MakeLine(QPointF from, QPointF to, float thickness, const QColor& color, int set);
/// The lines that `pieces` make: each run of pieces of one set, colour and thickness that continue one another is one.
std::vector<ChartRun> JoinPieces(const std::vector<ChartLine>& pieces);

/// The bounds' bottom-left corner, in the chart's own terms.
inline QPointF BoundsMin(float width, float height)
{
    return {-width / 2, -height / 2};
}
