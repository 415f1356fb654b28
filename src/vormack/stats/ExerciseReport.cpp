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
    if (m_graphType != "Weights")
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

bool ExerciseReport::SetUpExerciseReport(const QString& baseID, const QStringList& instanceIDs,
                                         const SessionDates& dates)
{
    ExerciseDatabase* database = ExerciseDatabase::Instance;
    m_exercise = database ? database->GetBase(baseID) : nullptr;
    if (!m_exercise || instanceIDs.size() < 2)
        return false;
    m_title = m_exercise->DisplayName();
    m_icon = m_exercise->GetSprite().Url();

    std::vector<ExerciseInstancePtr> instances;
    for (const QString& id : instanceIDs)
        if (const ExerciseInstancePtr instance = database->GetInstance(id); instance && HasData(*instance))
            instances.push_back(instance);
    if (instances.size() < 2)
        return false;

    const bool metric = ReportInMetric();
    const auto dateOf = [&dates](const ExerciseInstance& instance) {
        return dates.value(instance.UniqueID(), instance.StartedInstanceDate());
    };
    DateTime bestDate = DateTime::MinValue();
    if (instances.front()->IsCardio()) {
        float bestDistance = 0, bestSpeed = 0, bestIntensity = 0;
        DateTime distanceDate = DateTime::MinValue(), intensityDate = DateTime::MinValue();
        for (const ExerciseInstancePtr& instance : instances) {
            const float distance = BodyUnits::MilesToLocal(instance->Distance());
            if (distance > 0 && instance->Time() > 0 && distance / instance->Time() > bestSpeed)
                bestSpeed = distance / instance->Time();
            if (distance > bestDistance) {
                bestDistance = distance;
                distanceDate = dateOf(*instance);
            }
            if (instance->Intensity() > bestIntensity) {
                bestIntensity = instance->Intensity();
                intensityDate = dateOf(*instance);
            }
        }
        if (bestDistance > 0) {
            m_bestValue = FormatNumber(bestDistance, u"####0.0") + (metric ? " km" : " miles");
            m_graphType = "Distance";
            bestDate = distanceDate;
        } else {
            m_bestValue = "Best Intensity: " + FormatNumber(bestIntensity, u"####0.0");
            m_graphType = "Intensity";
            bestDate = intensityDate;
        }
    } else if (m_exercise->UsesBodyWeight()) {
        const ExerciseInstance* best = nullptr;
        for (const ExerciseInstancePtr& instance : instances)
            if (!best || TotalReps(*instance) >= TotalReps(*best))
                best = instance.get();
        m_bestValue = SetsText(*best);
        m_graphType = "Reps";
        bestDate = dateOf(*best);
    } else {
        const ExerciseInstance* best = nullptr;
        float bestWeight = 0;
        for (const ExerciseInstancePtr& instance : instances) {
            const float weight = BodyUnits::LbsToLocal(instance->Weight());
            if (weight > bestWeight) {
                bestWeight = weight;
                best = instance.get();
            }
        }
        m_bestValue = FormatNumber(bestWeight, u"####0.0");
        if (best && RecordedSets(*best) > 0 && RecordedSets(*instances.back()) > 0)
            m_bestSets = SetsText(*best);
        m_graphType = "Weights";
        if (best)
            bestDate = dateOf(*best);
    }
    m_bestDate = ReportDate(bestDate, true);
    m_instances = std::move(instances);
    m_dates = dates;
    return true;
}

OrbiskGraph_AreaChart* ExerciseReport::Chart() const
{
    if (!m_instances.empty())
        SetupGraph();
    return m_chart;
}

void ExerciseReport::SetupGraph() const
{
    const std::vector<ExerciseInstancePtr> instances = std::exchange(m_instances, {});
    const SessionDates dates = std::exchange(m_dates, {});
    const bool metric = ReportInMetric();
    QString titleY = "Reps";
    if (m_graphType == "Weights")
        titleY = metric ? "Weights (in kg)" : "Weights (in lbs)";
    else if (m_graphType == "Distance")
        titleY = metric ? "Distance Covered (in km)" : "Distance Covered (in miles)";
    else if (m_graphType == "Intensity")
        titleY = "Intensity Level (varies)";

    QStringList labels;
    QList<float> values;
    for (const ExerciseInstancePtr& instance : instances) {
        labels.append(ReportDate(dates.value(instance->UniqueID(), instance->StartedInstanceDate()), false));
        if (instance->IsCardio())
            values.append(m_graphType == "Distance"    ? BodyUnits::MilesToLocal(instance->Distance())
                          : m_graphType == "Intensity" ? instance->Intensity()
                                                       : instance->Time());
        else
            values.append(m_graphType == "Weights" ? BodyUnits::LbsToLocal(instance->Weight())
                                                   : float(TotalReps(*instance)));
    }
    m_chart->SetAxisTitlesAndBounds(m_graphType + " Per Exercise", titleY, 300, 160);
    m_chart->WholeYMarkers = titleY == "Reps";
    // The last session's date stands at the right end.
    m_chart->SetUpGraphViaValues(labels, values, QStringList(), "", true);
}
