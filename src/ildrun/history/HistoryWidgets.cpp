/*
 * Animates a history panel's bars and text with routines that advance frame by frame. New chart
 * values become a target height and a label for each bar, and one routine then raises the bars in
 * turn. The text lines work alike: showing the panel starts a routine that fades them in by order,
 * and hiding it stops that routine and resets the colours. Each widget keeps one routine and stops
 * it before starting another, since two would write the same bars or lines.
 */
#include "ildrun/history/HistoryWidgets.h"

#include "base/Log.h"
#include "engine/FrameLoop.h"

#include <cmath>

MultiBarGrapher::MultiBarGrapher(int bars)
    : m_bars(std::max(bars, 0))
{
}

void MultiBarGrapher::Awake()
{
    for (Bar& bar : m_bars)
        bar = {0, defaultSize, defaultSize, Label(0, ValueDesignation)};
}

QString MultiBarGrapher::Label(float value, const QString& designation)
{
    // Negated so that NaN takes this branch too, along with zero and negative values.
    if (!(value > 0))
        return "0.0" + designation;
    // Tenths are counted on the decimal text, so that 16.55 does not read 16.4 through its binary form.
    const double tenths = std::floor(double(value) * 10 + 1e-6);
    // 7.25 counts 72 tenths: 7 whole and 72 - 70 = 2 left, which reads "7.2".
    const qint64 whole = qint64(tenths / 10);
    return QString::number(whole) + "." + QString::number(qint64(tenths) - whole * 10) + designation;
}

void MultiBarGrapher::ChangeGraphValues(const QList<float>& newValues)
{
    if (newValues.size() != qsizetype(m_bars.size())) {
        Log::Error(Log::Ui, "Values do not match array size. See " + objectName());
        return;
    }
    m_graphHighEnd = lowestValue;
    for (float value : newValues)
        m_graphHighEnd = std::max(m_graphHighEnd, double(value));
    const double height = HighestPoint - defaultSize;
    for (qsizetype index = 0; index < newValues.size(); ++index) {
        Bar& bar = m_bars[index];
        bar.value = newValues[index];
        bar.label = Label(bar.value, ValueDesignation);
        // With the default sizes the height is 200 + 30 = 230, so 12 beside a tallest 24 heads for
        // 230 * 0.5 - 30 = 85, and the tallest for 200.
        const double target = height * std::min(bar.value / m_graphHighEnd, 1.0) + defaultSize;
        // When all values are zero the division is 0 / 0, and the NaN would otherwise become the
        // bar's target.
        bar.target = std::isnan(target) || target < defaultSize ? defaultSize : float(target);
    }
    m_growth.Stop();
    m_growth = Grow();
}

Routine MultiBarGrapher::Grow()
{
    co_await NextFrameSoon();
    for (Bar& bar : m_bars) {
        while (std::abs(bar.target - bar.top) > 0.05f) {
            // Capped at 1 so that a long frame lands on the target instead of overshooting it.
            const float step = std::clamp(GrowthSpeed * FrameLoop::Instance().DeltaTime(), 0.f, 1.f);
            bar.top += (bar.target - bar.top) * step;
            co_await NextFrame();
        }
    }
}

void MultiBarGrapher::EndGraphGrowth()
{
    m_growth.Stop();
    for (Bar& bar : m_bars)
        bar.top = bar.target;
}

namespace {

QColor Transparent(QColor color)
{
    color.setAlphaF(0);
    return color;
}

/// A tenth of the way from one colour to the other.
QColor Towards(const QColor& from, const QColor& to)
{
    const auto step = [](float a, float b) { return a + (b - a) / 10; };
    return QColor::fromRgbF(step(from.redF(), to.redF()), step(from.greenF(), to.greenF()),
                            step(from.blueF(), to.blueF()), step(from.alphaF(), to.alphaF()));
}

} // namespace

void FadeBodyText::SetLines(const QList<std::pair<QString, QString>>& lines)
{
    m_lines.clear();
    for (const auto& [title, body] : lines)
        m_lines.push_back({title, body, TitleColor, BodyColor});
    HideAll();
}

void FadeBodyText::SetEnabled(bool enabled)
{
    m_fade.Stop();
    if (enabled)
        m_fade = FadeIn();
    else
        HideAll();
}

void FadeBodyText::HideAll()
{
    for (Line& line : m_lines) {
        line.bodyColor = Transparent(BodyColor);
        line.titleColor = FadeInTitles ? Transparent(TitleColor) : TitleColor;
    }
    emit changed();
}

Routine FadeBodyText::FadeIn()
{
    co_await NextFrame();
    for (Line& line : m_lines) {
        // A body colour that is itself faint would never reach the threshold: it ends at its own alpha.
        while (line.bodyColor.alphaF() < std::min(0.95f, float(BodyColor.alphaF()) - 0.001f)) {
            // Each step covers a tenth of what remains, so an opaque colour passes 0.95 after 29
            // frames.
            line.bodyColor = Towards(line.bodyColor, BodyColor);
            if (FadeInTitles)
                line.titleColor = Towards(line.titleColor, TitleColor);
            emit changed();
            co_await NextFrame();
        }
        // The steps only approach the colours, so the last bit is set outright before the next
        // line starts.
        line.bodyColor = BodyColor;
        line.titleColor = TitleColor;
        emit changed();
    }
}
