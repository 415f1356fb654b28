/*
 * Keeps all rows in one vector and lists those that match the search through pointers into it. The
 * switches are a separate set of ids, so a choice outlasts a change of filter. ApplyChoices turns
 * that set back into a list to store.
 */
#include "foodgrid/editor/GridEditorRows.h"

#include "base/Numbers.h"
#include "model/food/BrandedFood.h"
#include "model/food/FoodDatabase.h"
#include "model/food/QuickFoods.h"

namespace {

// Leaves out custom, branded, quick and deleted foods, and water, which is recognized by its
// display name.
bool HasEditorRow(const FoodPtr& food)
{
    return !dynamic_cast<const CustomFood*>(food.get()) && !dynamic_cast<const BrandedFood*>(food.get())
           && food->DisplayName() != "Water" && !QuickFoods::IsQuick(food->ID()) && !food->IsDeleted();
}

} // namespace

void GridEditorRows::Load(const QStringList& hiddenIDs)
{
    // The listed rows point into the old ones, so the reset begins before those go.
    beginResetModel();
    // Dropped before `m_rows` is replaced, which would leave these pointers dangling.
    m_listed.clear();
    // The quick-add row has no food behind it, so whatever reads `Food` must expect null.
    m_rows = {
        {QuickFoods::HiddenID, "Quick Tressin (Protein + Fat + Carbs)", Sprite::BuiltIn("high-voltage"), nullptr}};
    for (const FoodPtr& food : FoodDatabase::Instance->GetAll()) {
        if (HasEditorRow(food))
            m_rows.emplace_back(food);
    }
    // Sorting starts at the second row to keep the quick-add row on top.
    std::sort(m_rows.begin() + 1, m_rows.end());
    // May also hold ids without a row; they have no effect on the list.
    m_switchedOff = {hiddenIDs.begin(), hiddenIDs.end()};
    List({});
    endResetModel();
}

void GridEditorRows::SetFilter(const QString& filter)
{
    beginResetModel();
    List(filter);
    endResetModel();
}

void GridEditorRows::List(const QString& filter)
{
    // Only the pointers change here; `m_rows` must stay as it is for as long as they are in use.
    m_listed.clear();
    for (const FoodTile& row : m_rows) {
        if (filter.isEmpty() || row.LowerName.contains(filter))
            m_listed.push_back(&row);
    }
}

void GridEditorRows::Toggle(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // `row` counts the listed rows, not all of them. Removing succeeds if the food was switched
    // off, which shows it again; otherwise the id goes in.
    if (const QString& id = m_listed[size_t(row)]->ID; !m_switchedOff.remove(id))
        m_switchedOff.insert(id);
    emit dataChanged(index(row), index(row), {ShownRole});
    emit toggled();
}

// Goes through all rows, including those the search leaves out. With rows a, b and c, of which b
// and c are off, a stored list of a, x, b becomes x, b, c. Ids that stay keep their order, so
// untouched choices return an equal list.
QStringList GridEditorRows::ApplyChoices(QStringList hiddenIDs) const
{
    for (const FoodTile& row : m_rows) {
        if (!m_switchedOff.contains(row.ID))
            hiddenIDs.removeAll(row.ID);
        else if (!hiddenIDs.contains(row.ID))
            hiddenIDs.append(row.ID);
    }
    return hiddenIDs;
}

QVariant GridEditorRows::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const FoodTile& row = *m_listed[size_t(index.row())];
    const auto grams = [&](float (BaseFood::*nutrient)() const) {
        // The row without a food shows 1 g of each nutrient.
        return QString(FormatNumber(row.Food ? (*row.Food.*nutrient)() : 1.f, u"####0.#") + 'g');
    };
    switch (role) {
    case NameRole:
        return row.Name.isEmpty() ? "Missing Name" : row.Name;
    case PictureRole:
        return row.Picture().Url();
    case CaloriesRole:
        return row.Food ? QString("%1 Calories").arg(row.Food->Calories()) : QString();
    case CarbsRole:
        return grams(&BaseFood::Carbs);
    case FatRole:
        return grams(&BaseFood::Fat);
    case ProteinRole:
        return grams(&BaseFood::Protein);
    case ShownRole:
        return !m_switchedOff.contains(row.ID);
    default:
        return {};
    }
}

QHash<int, QByteArray> GridEditorRows::roleNames() const
{
    return {{NameRole, "name"}, {PictureRole, "picture"}, {CaloriesRole, "calories"}, {CarbsRole, "carbs"},
            {FatRole, "fat"},   {ProteinRole, "protein"}, {ShownRole, "shown"}};
}
