#include "vormack/stats/ExerciseReport.h"

#include "base/Numbers.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/layout/DisplayDateTime.h"

namespace {

bool ReportInMetric()
{
    return LocalUser::Instance && LocalUser::Instance->UsesMetric();
}

QString ReportDate(DateTime date, bool fourDigitYear)
{
    if (date == DateTime::MinValue())
        return "--/--/----";
    return DisplayDateTime::DateToCalendarFormat(date, true, fourDigitYear);
}

} // namespace

ExerciseReport::ExerciseReport(QObject* parent)
    : QObject(parent)
    , m_chart(new OrbiskGraph_AreaChart(this))
{
    m_chart->LineThickness = 3;
    m_chart->HeightLeewayPercentage = 0.1f;
    m_chart->IncludeFirstDotIfApplicable = true;
    m_chart->YAxisElementNumber = 3;
}

QString ExerciseReport::BestUnit() const
{
    if (GraphType() != "Weights")
        return {};
    return ReportInMetric() ? "kg" : "lbs";
}

QString ExerciseReport::GetAllReps(const QStringList& reps)
{
    return reps.join(", ");
}

int ExerciseReport::RecordedSets(const ExerciseInstance& instance)
{
    return int(std::ranges::count_if(instance.Reps(), [](const QString& reps) { return reps.toInt() > 0; }));
}

int ExerciseReport::TotalReps(const ExerciseInstance& instance)
{
    int total = 0;
    for (const QString& reps : instance.Reps())
        total += std::max(0, reps.toInt());
    return total;
}

bool ExerciseReport::HasData(const ExerciseInstance& instance)
{
    if (instance.IsCardio())
        return instance.Distance() > 0 || instance.Time() > 0 || instance.Intensity() > 0;
    if (instance.UsesBodyWeight())
        return RecordedSets(instance) > 0;
    // Sets shown but never done are written as "0", and the goal's weight with them.
    if (!instance.Reps().isEmpty())
        return RecordedSets(instance) > 0;
    return instance.Weight() > 0;
}

QString ExerciseReport::SetsText(const ExerciseInstance& instance)
{
    QString first;
    for (const QString& reps : instance.Reps())
        if (reps.toInt() > 0) {
            first = QString::number(reps.toInt());
            break;
        }
    return QString::number(RecordedSets(instance)) + " Sets x " + first + " Reps";
}

bool ExerciseReport::SetUpExerciseReport(const QString& baseID, std::vector<Performed> performed)
{
    ExerciseDatabase* database = ExerciseDatabase::Instance;
    m_exercise = database ? database->GetBase(baseID) : nullptr;
    if (!m_exercise)
        return false;
    // Two with data make a report; which others have data is asked once its best is.
    const auto withData = [](const Performed& one) { return one.instance && HasData(*one.instance); };
    const auto first = std::ranges::find_if(performed, withData);
    if (first == performed.end() || std::find_if(first + 1, performed.end(), withData) == performed.end())
        return false;
    m_title = m_exercise->DisplayName();
    m_icon = m_exercise->GetSprite().Url();
    m_performed = std::move(performed);
    return true;
}

const ExerciseReport::Best& ExerciseReport::Complete() const
{
    if (!m_best) {
        std::erase_if(m_performed, [](const Performed& one) { return !one.instance || !HasData(*one.instance); });
        m_best = m_performed.empty() ? Best() : FindBest(m_performed);
    }
    return *m_best;
}

OrbiskGraph_AreaChart* ExerciseReport::Chart() const
{
    if (!m_drawn) {
        m_drawn = true;
        Complete();
        SetupGraph(m_performed);
        m_performed = {};
    }
    return m_chart;
}

ExerciseReport::Best ExerciseReport::FindBest(const std::vector<Performed>& performed) const
{
    Best found;
    const bool metric = ReportInMetric();
    DateTime bestDate = DateTime::MinValue();
    if (performed.front().instance->IsCardio()) {
        float bestDistance = 0, bestSpeed = 0, bestIntensity = 0;
        DateTime distanceDate = DateTime::MinValue(), intensityDate = DateTime::MinValue();
        for (const auto& [instance, date] : performed) {
            const float distance = BodyUnits::MilesToLocal(instance->Distance());
            if (distance > 0 && instance->Time() > 0 && distance / instance->Time() > bestSpeed)
                bestSpeed = distance / instance->Time();
            if (distance > bestDistance) {
                bestDistance = distance;
                distanceDate = date;
            }
            if (instance->Intensity() > bestIntensity) {
                bestIntensity = instance->Intensity();
                intensityDate = date;
            }
        }
        if (bestDistance > 0) {
            found.value = FormatNumber(bestDistance, u"####0.0") + (metric ? " km" : " miles");
            found.graphType = "Distance";
            bestDate = distanceDate;
        } else {
            found.value = "Best Intensity: " + FormatNumber(bestIntensity, u"####0.0");
            found.graphType = "Intensity";
            bestDate = intensityDate;
        }
    } else if (m_exercise->UsesBodyWeight()) {
        const Performed* best = nullptr;
        for (const Performed& one : performed)
            if (!best || TotalReps(*one.instance) >= TotalReps(*best->instance))
                best = &one;
        found.value = SetsText(*best->instance);
        found.graphType = "Reps";
        bestDate = best->date;
    } else {
        const Performed* best = nullptr;
        float bestWeight = 0;
        for (const Performed& one : performed) {
            const float weight = BodyUnits::LbsToLocal(one.instance->Weight());
            if (weight > bestWeight) {
                bestWeight = weight;
                best = &one;
            }
        }
        found.value = FormatNumber(bestWeight, u"####0.0");
        if (best && RecordedSets(*best->instance) > 0 && RecordedSets(*performed.back().instance) > 0)
            found.sets = SetsText(*best->instance);
        found.graphType = "Weights";
        if (best)
            bestDate = best->date;
    }
    found.date = ReportDate(bestDate, true);
    return found;
}

void ExerciseReport::SetupGraph(const std::vector<Performed>& performed) const
{
    const QString& graphType = Complete().graphType;
    const bool metric = ReportInMetric();
    QString titleY = "Reps";
    if (graphType == "Weights")
        titleY = metric ? "Weights (in kg)" : "Weights (in lbs)";
    else if (graphType == "Distance")
        titleY = metric ? "Distance Covered (in km)" : "Distance Covered (in miles)";
    else if (graphType == "Intensity")
        titleY = "Intensity Level (varies)";

    QStringList labels;
    QList<float> values;
    for (const auto& [instance, date] : performed) {
        labels.append(ReportDate(date, false));
        if (instance->IsCardio())
            values.append(graphType == "Distance"    ? BodyUnits::MilesToLocal(instance->Distance())
                          : graphType == "Intensity" ? instance->Intensity()
                                                     : instance->Time());
        else
            values.append(graphType == "Weights" ? BodyUnits::LbsToLocal(instance->Weight())
                                                 : float(TotalReps(*instance)));
    }
    m_chart->SetAxisTitlesAndBounds(graphType + " Per Exercise", titleY, 300, 160);
    m_chart->WholeYMarkers = titleY == "Reps";
    // The last session's date stands at the right end.
    m_chart->SetUpGraphViaValues(labels, values, QStringList(), "", true);
}
