// The statistics screen's pie of the macronutrients' shares and its weight and blood-sugar charts.

#include "base/Numbers.h"
#include "charts/AxisDates.h"
#include "goals/stats/StatsWindow.h"
#include "model/diary/FoodLogManager.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/stack/UIManager.h"

namespace {

/// What marks a day that has a progress picture.
const QString SelfieMark = QStringLiteral("camera");

} // namespace

void StatsWindow::SetSliceColor(int index, const QColor& color)
{
    if (m_sliceColors[index] == color)
        return;
    m_sliceColors[index] = color;
    // The pie tells its own drawing. The shares' texts and the note do not depend on the colours, but a pie drawn for
    // the first time here writes them.
    const QStringList texts = {CarbsPercentageText, FatPercentageText, ProteinPercentageText, m_pieNote};
    SetUpTressinChart(m_pieValues[0], m_pieValues[1], m_pieValues[2]);
    emit colorsChanged();
    if (texts != QStringList{CarbsPercentageText, FatPercentageText, ProteinPercentageText, m_pieNote})
        emit changed();
}

void StatsWindow::SetUpTressinChart(float carbs, float fat, float protein)
{
    m_pieValues[0] = carbs;
    m_pieValues[1] = fat;
    m_pieValues[2] = protein;
    const QStringList names = {"Carbs", "Fat", "Protein"};
    const QList<QColor> colors = {m_sliceColors[0], m_sliceColors[1], m_sliceColors[2]};
    TressinPieChart->SetAxisTitlesAndBounds("Tressin", "Percentages", 580, 580);
    const float total = carbs + fat + protein;
    if (!(total > 0)) {
        TressinPieChart->SetUpGraphViaValues(names, {33.3f, 33.3f, 33.3f}, colors, "");
        CarbsPercentageText = FatPercentageText = ProteinPercentageText = "--%";
        m_pieNote = m_statView == ShowToday ? "Nothing eaten yet today. The shares show once you log food."
                                            : "No food was logged in these days, so there are no shares to show.";
        return;
    }
    TressinPieChart->SetUpGraphViaValues(names, {carbs, fat, protein}, colors, "");
    // Each share is worked out and rounded once, by its slice, so the texts below the pie read as its labels do.
    // The pie keeps the order it is given.
    const std::vector<OrbiskGraph_PieSlice>& slices = TressinPieChart->Slices();
    const auto shareText = [&slices](size_t i) { return i < slices.size() ? slices[i].text : QStringLiteral("--%"); };
    CarbsPercentageText = shareText(0);
    FatPercentageText = shareText(1);
    ProteinPercentageText = shareText(2);
    m_pieNote.clear();
}

float StatsWindow::ChartWeight(const DayLog& log)
{
    const float pounds = ParseFloat(FormatNumber(log.WeightRecord(), u"###0.#", NumberStyle::Invariant)).value_or(0);
    return BodyUnits::LbsToLocal(pounds);
}

void StatsWindow::SetUpWeightChart()
{
    m_areaChartType = "Weight";
    MainChartDisclaimer = "Starting Weight and Current Weight\nincluded in Weight Graph";
    MainAreaChart->SetAxisTitlesAndBounds("Day Logs", "Weight", 300, 200);
    FoodLogManager* logs = FoodLogManager::Instance;
    if (!logs || !LocalUser::Instance)
        return;

    const DayLogPtr first = logs->GetLog(logs->FirstDay());
    if (!first) {
        const auto home = [this](int) {
            if (Manager())
                Manager()->PopToDefault();
        };
        Manager()->ShowMessage("There was an error finding your day 1 log from " + logs->FirstDay().ToShortDateString(),
                               "OK", "Error", {this, home});
        emit changed();
        return;
    }
    std::vector<DateTime> dates = {first->LogDate()};
    QList<float> values = {ChartWeight(*first)};
    QStringList icons = {first->HasSelfie() ? SelfieMark : QString()};

    const int count = logs->GetLogCount();
    // After a point with a picture, the next six go without.
    int sincePicture = 6;
    for (const auto& [day, log] : m_logs) {
        if (day == 1 || day < count - 30)
            continue;
        const float weight = ChartWeight(*log);
        if (count > 30 && day != count && std::abs(weight - values.last()) < 0.1f)
            continue;
        dates.push_back(log->LogDate());
        values.append(weight);
        const bool picture = log->HasSelfie() && sincePicture >= 6;
        icons.append(picture ? SelfieMark : QString());
        sincePicture = picture ? 0 : sincePicture + 1;
    }
    if (const DayLogPtr latest = logs->LatestLog()) {
        dates.push_back(latest->LogDate());
        values.append(ChartWeight(*latest));
        icons.append(latest->HasSelfie() ? SelfieMark : QString());
    }
    MainAreaChart->SetUpGraphViaValues(AxisDateTexts(dates), values, icons, "", true);
    MainAreaChart->SetAllChartPointsWithLabel(LocalUser::Instance->UsesMetric() ? "KG" : "Lbs");

    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    m_areaChartShown = *highest > 0;
    if (!m_areaChartShown)
        m_areaNote = "No weight recorded yet. Add your weight to a day log to see it here.";
    else if (*lowest == *highest)
        m_areaNote = "Your weight has been " + FormatNumber(*highest, u"###0.#") + " "
                     + (LocalUser::Instance->UsesMetric() ? "Kg" : "Lbs")
                     + " all along. Record it in your day log as it changes to see the trend.";
    else
        m_areaNote.clear();
    emit changed();
}

void StatsWindow::SetUpBloodSugarChart()
{
    m_areaChartType = "Blood Sugar";
    MainChartDisclaimer = "Today's Blood Sugar not included in Blood Sugar Graph";
    MainAreaChart->SetAxisTitlesAndBounds("Day Logs", "Blood Sugar", 300, 200);
    FoodLogManager* logs = FoodLogManager::Instance;
    if (!logs)
        return;

    std::vector<DateTime> dates;
    QList<float> values;
    for (const auto& entry : m_logs) {
        const DayLog& log = *entry.second;
        const float reading = StatsWindowReport::BloodSugar(log.Notes());
        if (reading <= 0)
            continue;
        dates.push_back(log.LogDate());
        values.append(reading);
    }
    const DayLogPtr latest = logs->LatestLog();
    const qsizetype readings = values.size();
    if (readings <= 1) {
        if (readings == 0) {
            dates.push_back(latest ? latest->LogDate() : DateTime::Today());
            values.append(100);
        }
        dates.push_back(latest ? latest->LogDate() : dates.front());
        values.append(values.first());
    }
    // The first reading's place reads "Start"; the other dates share one form.
    QStringList texts = AxisDateTexts({dates.begin() + 1, dates.end()});
    texts.prepend("Start");
    if (!latest && readings <= 1)
        texts.last().clear();
    MainAreaChart->SetUpGraphViaValues(texts, values, QStringList(texts.size(), QString()), "", true);
    MainAreaChart->SetAllChartPointsWithLabel("Lvl");

    m_areaChartShown = readings > 0;
    if (readings == 0)
        m_areaNote = "No blood sugar readings in these days yet. Add one as a note to a day log to see it here.";
    else if (readings == 1)
        m_areaNote = "Only one blood sugar reading in these days: " + FormatNumber(values.first(), u"###0.#")
                     + ". A second one shows the trend.";
    else
        m_areaNote.clear();
    emit changed();
}
