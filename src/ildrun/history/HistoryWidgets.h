#pragma once

#include "engine/Component.h"

#include <QColor>
#include <QStringList>

/// A bar chart whose bars grow to their values one after another, each labelled with its value.
class MultiBarGrapher : public Component {
    Q_OBJECT
public:
    struct Bar {
        float value = 0;
        /// The bar's top, as an offset from the chart's bottom, and where it is heading.
        float top = 0;
        float target = 0;
        QString label;
    };

    /// `bars` is the number of bars the chart holds.
    explicit MultiBarGrapher(int bars);

    /// The top of the rectangle that marks the tallest bar.
    float HighestPoint = 200;
    /// The smallest value that a full-height bar stands for.
    float lowestValue = 0;
    /// The top offset of an empty bar.
    float defaultSize = -30;
    QString ValueDesignation = " hrs";
    float GrowthSpeed = 12;

    const std::vector<Bar>& AllBars() const { return m_bars; }
    double GraphHighEnd() const { return m_graphHighEnd; }
    bool IsGrowing() const { return m_growth.IsRunning(); }

    /// One value a bar; another number of values is refused and changes nothing.
    void ChangeGraphValues(const QList<float>& newValues);
    /// Every bar at its target at once.
    void EndGraphGrowth();
    /// A value's label: its tenths, rounded down.
    static QString Label(float value, const QString& designation);

protected:
    void Awake() override;

private:
    Routine Grow();

    std::vector<Bar> m_bars;
    double m_graphHighEnd = 0;
    Routine m_growth;
};

/// Fades a panel's lines in one after another whenever the panel is shown: each line is a title and its body.
class FadeBodyText : public Component {
    Q_OBJECT
public:
    struct Line {
        QString title;
        QString body;
        QColor titleColor;
        QColor bodyColor;
    };

    bool FadeInTitles = false;
    QColor TitleColor;
    QColor BodyColor;

    /// Collected once, as the panel's lines are made: each starts transparent.
    void SetLines(const QList<std::pair<QString, QString>>& lines);
    const std::vector<Line>& Lines() const { return m_lines; }
    bool IsFading() const { return m_fade.IsRunning(); }

    /// Shown, the lines fade in in order; hidden, they turn transparent again for the next showing.
    void SetEnabled(bool enabled);

signals:
    void changed();

private:
    Routine FadeIn();
    void HideAll();

    std::vector<Line> m_lines;
    Routine m_fade;
};
