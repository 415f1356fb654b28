/*
 * Turns a performed exercise into the texts of one history row and serves the rows to the view as
 * a list model with a single role. A row keeps its texts as copies, so a change to the instance
 * shows only once UpdateDisplay has run again and the list has signalled it. The list swaps all
 * rows at once through Replace, while icons and the calorie switch change rows in place and signal
 * just the rows concerned.
 */
#include "vormack/history/PerformedExerciseButton.h"

#include "base/Numbers.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "vormack/navigation/VormackToolbar.h"

#include <cmath>

namespace {

bool MetricUser()
{
    return LocalUser::Instance && LocalUser::Instance->UsesMetric();
}

/// The weight in the user's unit, rounded up to a whole number from its one-decimal text.
QString WeightText(float pounds)
{
    // Going through the one-decimal text keeps a small conversion remainder from adding a whole
    // unit: 100.02 becomes "100" and stays 100, while 100.3 becomes 101. Text that does not parse
    // counts as 0.
    const QString shown = FormatNumber(BodyUnits::LbsToLocal(pounds), u"####0.#", NumberStyle::Invariant);
    const float whole = std::ceil(ParseFloat(shown).value_or(0));
    return FormatNumber(whole, u"####0.#");
}

} // namespace

QString PerformedExerciseButton::InfoText(const ExerciseInstance& instance)
{
    const bool metric = MetricUser();
    // Tested first, so numbers still held by a skipped exercise are not shown as done.
    if (instance.Skipped())
        return "Skipped during this vormack";
    if (instance.Category() == u"Cardio") {
        // The placeholder needs both numbers to be missing. With 30 minutes and no distance the
        // row still reports the minutes, beside a distance of 0.
        if (!(instance.Time() > 0) && !(instance.Distance() > 0))
            return QString("----- ") + (metric ? "km" : "miles") + " ----- minutes ----- intensity";
        return FormatNumber(BodyUnits::MilesToLocal(instance.Distance()), u"#####0.#") + (metric ? " km" : " miles")
               + " --- " + FormatNumber(instance.Time(), u"####0.0") + " minutes --- "
               + FormatNumber(instance.Intensity(), u"####0.0") + " intensity";
    }
    QStringList reps;
    // Sets that are empty, unreadable, zero or negative drop out here and so do not count as sets
    // either: "10", "", "8" gives two sets.
    for (const QString& set : instance.Reps())
        if (const int count = ParseInt(set).value_or(0); count > 0)
            reps.append(QString::number(count));
    if (reps.isEmpty())
        return "Sets ----- Reps ----- Weight -----";
    // The empty list has already returned, so front() is valid. Counts 10, 10, 10 read "3 Sets ---
    // 10 Reps Each"; 10, 10, 8 read "3 Sets --- Reps 10, 10, 8".
    const bool allEqual = std::ranges::all_of(reps, [&reps](const QString& count) { return count == reps.front(); });
    const QString repsText = allEqual ? reps.front() + " Reps Each" : "Reps " + reps.join(", ");
    QString text = QString::number(reps.size()) + " Sets --- " + repsText;
    if (instance.UsesBodyWeight())
        text += " --- Bodyweight";
    else
        text += " --- Weight: " + WeightText(instance.Weight()) + (metric ? " kg" : " lbs");
    return text;
}

void PerformedExerciseButton::UpdateDisplay(int exNumber)
{
    // Set before the null check, so a row without an exercise still gets its colour and keeps its
    // texts as they were.
    ColorIndex = exNumber;
    if (!MyExercise)
        return;
    Title = MyExercise->DisplayName();
    CalorieText = "Cal Burned: " + QString::number(MyExercise->CaloriesBurned());
    ExerciseInfoText = InfoText(*MyExercise);
}

void PerformedExerciseButton::ShowDescription() const
{
    if (!MyExercise || !ExerciseDatabase::Instance || !VormackToolbar::Instance)
        return;
    VormackToolbar::Instance->ShowExerciseDescription(
        ExerciseDatabase::Instance->GetBase(MyExercise->MyBaseExerciseID()));
}

void PerformedExerciseList::Replace(std::vector<PerformedExerciseButton> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void PerformedExerciseList::UpdateIcon(const QString& id, const QUrl& icon)
{
    for (size_t row = 0; row < m_rows.size(); ++row) {
        // An unchanged icon sends no signal, and the loop goes on after a match because several
        // rows may carry the same id.
        if (m_rows[row].Id() != id || m_rows[row].Icon == icon)
            continue;
        m_rows[row].Icon = icon;
        emit dataChanged(index(int(row)), index(int(row)));
    }
}

void PerformedExerciseList::ShowCalories(bool shown)
{
    for (PerformedExerciseButton& row : m_rows)
        row.CaloriesShown = shown;
    // An empty list has no first or last row to name in the signal.
    if (!m_rows.empty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
}

QVariant PerformedExerciseList::data(const QModelIndex& index, int role) const
{
    if (role != RowRole || !index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    return QVariant::fromValue(m_rows[size_t(index.row())]);
}
