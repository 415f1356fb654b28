/*
 * Works out one exercise's personal best and its chart from the sessions in which it was
 * performed. SetUpExerciseReport only checks that two of them hold data and stores them. The first
 * call for the best or the chart runs Complete, which turns the performed exercises into Figures
 * through Read and picks the best with FindBest; Chart then plots those same figures and lets them
 * go. The performed exercises are expected in date order, because the chart plots them as they
 * come and ties are settled by position.
 */
#include "vormack/stats/ExerciseReport.h"

#include "base/Numbers.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/layout/DisplayDateTime.h"

namespace {

bool ReportInMetric()
{
    // Without a user the figures fall to pounds and miles.
    return LocalUser::Instance && LocalUser::Instance->UsesMetric();
}

QString ReportDate(DateTime date, bool fourDigitYear)
{
    // MinValue stands for no date: FindBest starts from it, so a best that no session set shows
    // dashes.
    if (date == DateTime::MinValue())
        return "--/--/----";
    return DisplayDateTime::DateToCalendarFormat(date, true, fourDigitYear);
}

} // namespace

void ReportDays::FollowSettings()
{
    const LocalUser* user = LocalUser::Instance;
    QString format = user ? user->CalendarFormat() : QString();
    QString shift = user ? user->DaylightSavings() : QString();
    // The labels are keyed by date alone, so a change of either setting must drop them all, or old
    // and new formats would mix in one chart.
    if (format != m_format || shift != m_shift)
        m_labels.clear();
    m_format = std::move(format);
    m_shift = std::move(shift);
}

const QString& ReportDays::Label(DateTime date)
{
    // The key is the full tick count, so two sessions at different times of one day get an entry
    // each. The returned reference points into the hash: copy it before the next call, which may
    // insert and move the entries.
    auto at = m_labels.find(date.Ticks());
    if (at == m_labels.end())
        at = m_labels.insert(date.Ticks(), ReportDate(date, false));
    return *at;
}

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
    // GraphType works out the best if that has not happened yet, so this call may read all the
    // performed exercises.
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
    // toInt gives 0 for text that is no number, so such a set counts as not done: "10", "0", "x"
    // make 1 recorded set.
    return int(std::ranges::count_if(instance.Reps(), [](const QString& reps) { return reps.toInt() > 0; }));
}

int ExerciseReport::TotalReps(const ExerciseInstance& instance)
{
    int total = 0;
    // Negative entries add nothing, so they can't lower the total.
    for (const QString& reps : instance.Reps())
        total += std::max(0, reps.toInt());
    return total;
}

// Must accept exactly what Read accepts. Reportable promises two sessions by this rule, and Read
// later drops the ones without data by its own copy of it.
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

QString ExerciseReport::SetsText(int recordedSets, int firstReps)
{
    return QString::number(recordedSets) + " Sets x " + (firstReps > 0 ? QString::number(firstReps) : QString())
           + " Reps";
}

bool ExerciseReport::Reportable(const BaseExercise* exercise, const std::vector<Performed>& performed)
{
    if (!exercise)
        return false;
    // Two with data make a report; which others have data is asked once its best is.
    const auto withData = [](const Performed& one) { return one.instance && HasData(*one.instance); };
    // The second search starts behind the first hit; the end check before it keeps first + 1
    // within the range.
    const auto first = std::ranges::find_if(performed, withData);
    return first != performed.end() && std::find_if(first + 1, performed.end(), withData) != performed.end();
}

bool ExerciseReport::SetUpExerciseReport(const QString& baseID, std::vector<Performed> performed,
                                         std::shared_ptr<ReportDays> days, std::optional<ReadFigures> readAhead)
{
    ExerciseDatabase* database = ExerciseDatabase::Instance;
    m_exercise = database ? database->GetBase(baseID) : nullptr;
    // Checked before the rest is moved in, so a refused report keeps neither title nor sessions.
    if (!Reportable(m_exercise.get(), performed))
        return false;
    m_title = m_exercise->DisplayName();
    m_icon = m_exercise->GetSprite().Url();
    m_performed = std::move(performed);
    m_readAhead = std::move(readAhead);
    m_days = std::move(days);
    return true;
}

ExerciseReport::ReadFigures ExerciseReport::ReadAll(const BaseExercise& exercise,
                                                    const std::vector<Performed>& performed)
{
    // The units are noted with the figures because Read converts as it goes; Complete compares
    // them before it uses figures read ahead.
    ReadFigures read{ReportInMetric(), {}};
    read.figures.reserve(performed.size());
    for (const Performed& one : performed)
        if (std::optional<Figures> figures = Read(exercise, one))
            read.figures.push_back(*figures);
    return read;
}

std::optional<ExerciseReport::Figures> ExerciseReport::Read(const BaseExercise& exercise, const Performed& performed)
{
    if (!performed.instance)
        return std::nullopt;
    const ExerciseInstance& instance = *performed.instance;
    Figures figures;
    figures.date = performed.date;
    figures.cardio = instance.IsCardio();
    if (figures.cardio) {
        const float miles = instance.Distance();
        figures.time = instance.Time();
        figures.intensity = instance.Intensity();
        if (!(miles > 0 || figures.time > 0 || figures.intensity > 0))
            return std::nullopt;
        figures.distance = BodyUnits::MilesToLocal(miles);
        return figures;
    }
    const QStringList reps = instance.Reps();
    for (const QString& set : reps) {
        const int done = set.toInt();
        figures.totalReps += std::max(0, done);
        // Only the first done set finds the count still at 0. "0", "12", "10" give firstReps 12,
        // recordedSets 2 and totalReps 22.
        if (done > 0 && figures.recordedSets++ == 0)
            figures.firstReps = done;
    }
    // Sets shown but never done are written as "0", and the goal's weight with them.
    const bool counted = instance.UsesBodyWeight() || !reps.isEmpty();
    if (counted && figures.recordedSets == 0)
        return std::nullopt;
    // The weight is left at 0 for a body weight exercise with done sets, whose best and chart go
    // by repetitions. Without any sets listed, the weight itself is what shows that there is data.
    if (!counted || !exercise.UsesBodyWeight()) {
        const float pounds = instance.Weight();
        if (!counted && !(pounds > 0))
            return std::nullopt;
        figures.weight = BodyUnits::LbsToLocal(pounds);
    }
    return figures;
}

const ExerciseReport::Best& ExerciseReport::Complete() const
{
    if (!m_best) {
        // Figures read ahead in other units are thrown away and read again from the performed
        // exercises, which is why those are held until this point.
        const bool current = m_readAhead && m_readAhead->metric == ReportInMetric();
        m_figures = current ? std::move(m_readAhead->figures) : ReadAll(*m_exercise, m_performed).figures;
        m_readAhead.reset();
        m_performed = {};
        m_best = m_figures.empty() ? Best() : FindBest(m_figures);
    }
    return *m_best;
}

OrbiskGraph_AreaChart* ExerciseReport::Chart() const
{
    if (!m_drawn) {
        m_drawn = true;
        // Fills m_figures, unless the best was asked for earlier and they are already waiting.
        // They are released after drawing, as nothing else reads them.
        Complete();
        SetupGraph(m_figures);
        m_figures = {};
    }
    return m_chart;
}

// Needs at least one figure, and the first one decides for all whether the exercise is cardio.
// Distance goes before intensity, which is used only when no session has a distance.
ExerciseReport::Best ExerciseReport::FindBest(const std::vector<Figures>& figures) const
{
    Best found;
    const bool metric = ReportInMetric();
    DateTime bestDate = DateTime::MinValue();
    if (figures.front().cardio) {
        float bestDistance = 0, bestIntensity = 0;
        DateTime distanceDate = DateTime::MinValue(), intensityDate = DateTime::MinValue();
        for (const Figures& one : figures) {
            if (one.distance > bestDistance) {
                bestDistance = one.distance;
                distanceDate = one.date;
            }
            if (one.intensity > bestIntensity) {
                bestIntensity = one.intensity;
                intensityDate = one.date;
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
        const Figures* best = nullptr;
        for (const Figures& one : figures)
            if (!best || one.totalReps >= best->totalReps)
                best = &one;
        found.value = SetsText(best->recordedSets, best->firstReps);
        found.graphType = "Reps";
        bestDate = best->date;
    } else {
        const Figures* best = nullptr;
        float bestWeight = 0;
        for (const Figures& one : figures) {
            if (one.weight > bestWeight) {
                bestWeight = one.weight;
                best = &one;
            }
        }
        found.value = FormatNumber(bestWeight, u"####0.0");
        // The sets of the best weight are given only if the latest session has recorded sets too;
        // otherwise the text stays empty, which hides it.
        if (best && best->recordedSets > 0 && figures.back().recordedSets > 0)
            found.sets = SetsText(best->recordedSets, best->firstReps);
        found.graphType = "Weights";
        if (best)
            bestDate = best->date;
    }
    found.date = ReportDate(bestDate, true);
    return found;
}

void ExerciseReport::SetupGraph(const std::vector<Figures>& figures) const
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
    labels.reserve(qsizetype(figures.size()));
    values.reserve(qsizetype(figures.size()));
    // Has to come before the first Label call, so that the whole axis is written in the current
    // date settings.
    m_days->FollowSettings();
    for (const Figures& one : figures) {
        labels.append(m_days->Label(one.date));
        if (one.cardio)
            values.append(graphType == "Distance" ? one.distance : graphType == "Intensity" ? one.intensity : one.time);
        else
            values.append(graphType == "Weights" ? one.weight : float(one.totalReps));
    }
    m_chart->SetAxisTitlesAndBounds(graphType + " Per Exercise", titleY, 300, 160);
    // Repetitions are whole numbers, so their axis gets no fractions.
    m_chart->WholeYMarkers = titleY == "Reps";
    // The last session's date stands at the right end.
    m_chart->SetUpGraphViaValues(labels, values, QStringList(), "", true);
}
