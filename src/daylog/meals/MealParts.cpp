#include "daylog/meals/MealParts.h"

#include "base/Numbers.h"
#include "daylog/portions/PortionUnits.h"
#include "model/food/BaseFood.h"
#include "model/food/QuickFoods.h"

namespace {

/// "1.5 cup": in the unit that the part was chosen in, or else in the one that the portion wheels open on.
QString PartAmountText(const EatenFood& part, const BaseFood& food)
{
    const PortionUnits units(food);
    const QString unit = QuickFoods::IsQuick(part.FoodID) ? "g" : part.MeasurementLabel;
    const Measure* chosen = unit.isEmpty() ? nullptr : units.Find(unit);
    const Measure& serving = chosen ? *chosen : units.Default();
    return (FormatNumber(part.Portion * serving.Amount, u"0.##") + u' ' + serving.Unit).trimmed();
}

} // namespace

QString MealParts::GramsText(float grams, const QString& nutrient)
{
    return "<color=#5D8EFF>" + FormatNumber(grams, u"####0.#") + "g</color> " + nutrient;
}

const EatenFood* MealParts::Find(const QString& instanceID) const
{
    const auto part = std::ranges::find(m_parts, instanceID, &EatenFood::InstanceID);
    return part == m_parts.end() ? nullptr : &*part;
}

const EatenFood* MealParts::FirstOfFood(const QString& foodID) const
{
    const auto part = std::ranges::find(m_parts, foodID, &EatenFood::FoodID);
    return part == m_parts.end() ? nullptr : &*part;
}

void MealParts::Load(const std::vector<EatenFood>& entries)
{
    m_parts.clear();
    for (const EatenFood& entry : entries)
        m_parts.emplace_back(entry.FoodID, entry.Portion).MeasurementLabel = entry.MeasurementLabel;
    Refresh();
}

void MealParts::Append(const EatenFood& part)
{
    m_parts.push_back(part);
    if (part.Food()) {
        beginInsertRows({}, rowCount(), rowCount());
        m_rows.append(part.InstanceID);
        endInsertRows();
    }
    emit changed();
}

void MealParts::SetPortion(const QString& instanceID, float portion, const QString& unit)
{
    const auto part = std::ranges::find(m_parts, instanceID, &EatenFood::InstanceID);
    if (part == m_parts.end())
        return;
    part->Portion = portion;
    part->MeasurementLabel = unit;
    Refresh();
}

void MealParts::Remove(const QString& instanceID)
{
    const QString id = instanceID; // The argument may be the part's own member.
    if (const int row = int(m_rows.indexOf(id)); row >= 0) {
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
        endRemoveRows();
    }
    std::erase_if(m_parts, [&](const EatenFood& part) { return part.InstanceID == id; });
    emit changed();
}

void MealParts::Refresh()
{
    QStringList rows;
    for (const EatenFood& part : m_parts) {
        if (part.Food())
            rows.append(part.InstanceID);
    }
    if (rows != m_rows) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    } else if (!rows.isEmpty()) {
        emit dataChanged(index(0), index(rowCount() - 1));
    }
    emit changed();
}

QVariant MealParts::data(const QModelIndex& index, int role) const
{
    const EatenFood* part = Find(m_rows.value(index.row()));
    if (!part)
        return {};
    const FoodPtr food = part->Food();
    switch (role) {
    case InstanceIdRole:
        return part->InstanceID;
    case NameRole:
        return part->DisplayName();
    case PictureRole:
        return food ? food->IconSprite().Url() : QUrl();
    case AmountRole:
        return food ? PartAmountText(*part, *food) : QString();
    case CaloriesRole:
        return QString(FormatNumber(float(part->Calories()), u"#####0") + " Calories");
    case CarbsRole:
        return GramsText(part->GramsAsEaten(&BaseFood::NetCarbs), BaseFood::NetCarbsName());
    case FatRole:
        return GramsText(part->GramsAsEaten(&BaseFood::Fat), "Fat");
    case ProteinRole:
        return GramsText(part->GramsAsEaten(&BaseFood::Protein), "Protein");
    default:
        return {};
    }
}

QHash<int, QByteArray> MealParts::roleNames() const
{
    return {{InstanceIdRole, "instanceId"}, {NameRole, "name"},   {PictureRole, "picture"}, {AmountRole, "amount"},
            {CaloriesRole, "calories"},     {CarbsRole, "carbs"}, {FatRole, "fat"},         {ProteinRole, "protein"}};
}
