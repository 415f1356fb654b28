/*
 * Keeps the picker's rows and serves the visible ones to a QML list. Show fills the model with
 * plain pointers, so the rows must outlive their stay in it. Toggling a row does not tell the
 * model: RowChanged has to be called with its index afterwards.
 */
#include "vormack/picker/ExerciseSelector.h"

ExerciseSelector::ExerciseSelector(BaseExercisePtr exercise, VormackBlueprintPtr plan)
    : MyExercise(std::move(exercise))
    , MyVormack(std::move(plan))
{
}

void ExerciseRowModel::Show(const std::vector<ExerciseSelector*>& rows)
{
    // Taken before the reset, so that countChanged goes out only when the number differs: three
    // rows replaced by three others reset the view but not the count.
    const int before = Count();
    beginResetModel();
    m_rows.clear();
    for (ExerciseSelector* row : rows) {
        if (row && row->Visible)
            m_rows.push_back(row);
    }
    endResetModel();
    if (before != Count())
        emit countChanged();
}

void ExerciseRowModel::RowChanged(int index)
{
    if (index < 0 || index >= Count())
        return;
    // Names only the choice, so a view need not read the name, picture and detail again.
    emit dataChanged(this->index(index), this->index(index), {SelectedRole});
}

ExerciseSelector* ExerciseRowModel::At(int index) const
{
    return index >= 0 && index < Count() ? m_rows[size_t(index)] : nullptr;
}

int ExerciseRowModel::IndexOf(const ExerciseSelector* row) const
{
    const auto found = std::ranges::find(m_rows, row);
    return found == m_rows.end() ? -1 : int(found - m_rows.begin());
}

QVariant ExerciseRowModel::data(const QModelIndex& index, int role) const
{
    const ExerciseSelector* row = At(index.row());
    if (!row || !row->MyExercise)
        return {};
    BaseExercise& exercise = *row->MyExercise;
    switch (role) {
    case NameRole:
        return exercise.DisplayName();
    case IconRole:
        return exercise.GetSprite().Url();
    case SelectedRole:
        return row->Selected;
    case DetailRole:
        return exercise.Group().isEmpty() ? exercise.Category() : exercise.Group();
    default:
        return {};
    }
}

QHash<int, QByteArray> ExerciseRowModel::roleNames() const
{
    return {{NameRole, "exerciseName"}, {IconRole, "picture"}, {SelectedRole, "chosen"}, {DetailRole, "detail"}};
}
