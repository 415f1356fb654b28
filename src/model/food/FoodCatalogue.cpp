/*
 * Turns the packaged CSV text into food records, one for a line, with the first line naming the
 * columns. A record takes a snapshot of its facts once it is filled, and saving compares the
 * current facts with it, so an unchanged food reports success without touching the disk.
 */
#include "model/food/FoodCatalogue.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Numbers.h"

#include <tuple>

namespace {

/// Everything about a food that its file would preserve.
auto FactsOf(const BaseFood& food)
{
    // The snapshot and the later comparison both use this list, so a change to a value that is not
    // in it would not by itself cause a file to be written.
    return std::tuple(food.UniqueID(), food.DisplayName(), food.Category(), food.Calories(), food.Fat(), food.Carbs(),
                      food.Protein(), food.Fiber(), food.SugarAlcohol(), food.ServingSizeWeight(),
                      food.ServingSizeLabelWeight(), food.ServingSizeVolume(), food.ServingSizeLabelVolume(),
                      food.PreferVolume(), food.Zolvi(), food.Quandel(), food.IsDeleted(), food.IconName(),
                      food.Icon()->URL());
}

/// The food of one catalogue line.
class PackagedFood : public BaseFood {
public:
    PackagedFood(const QStringList& columns, const QStringList& cells)
    {
        // Cells are found by column name, so the columns may stand in any order. An absent column
        // has index -1 and reads as empty text, which makes a number 0 and a flag false.
        const auto text = [&](QStringView column) { return cells.value(columns.indexOf(column)); };
        const auto number = [&](QStringView column) { return ParseFloat(text(column)).value_or(0); };
        const auto flag = [&](QStringView column) { return text(column) == u"true"; };

        Set(QStringLiteral("UniqueID"), text(u"id"));
        SetStoredServerID(text(u"id"));
        SetDisplayName(text(u"name"));
        SetCategory(text(u"category"));
        SetCalories(RoundToInt(number(u"calories")));
        SetFat(number(u"fat"));
        SetCarbs(number(u"carbs"));
        SetProtein(number(u"protein"));
        SetFiber(number(u"fiber"));
        SetSugarAlcohol(number(u"sugar_alcohol"));
        SetServingSizeWeight(number(u"weight"));
        SetServingSizeLabelWeight(text(u"weight_unit"));
        SetServingSizeVolume(number(u"volume"));
        SetServingSizeLabelVolume(text(u"volume_unit"));
        SetPreferVolume(flag(u"prefer_volume"));
        Set(QStringLiteral("Zolvi"), flag(u"zolvi"));
        Set(QStringLiteral("Quandel"), flag(u"quandel"));
        // This has to follow the last setter, or a freshly loaded food would already count as
        // changed.
        m_packagedFacts = FactsOf(*this);
    }

    bool Save() override
    {
        // Once set, the flag stays: a food changed and then changed back is written again, so its
        // file does not keep the abandoned values.
        m_needsFile = m_needsFile || FactsOf(*this) != m_packagedFacts;
        return !m_needsFile || BaseFood::Save();
    }

private:
    decltype(FactsOf(std::declval<BaseFood>())) m_packagedFacts;
    bool m_needsFile = false;
};

} // namespace

std::vector<FoodPtr> LoadPackagedFoods()
{
    const QByteArray bytes = Files::Read(":/catalogue/foods.csv").value_or(QByteArray());
    // Lines are split at each comma with no regard to quotes, so a cell must not contain one.
    QStringList lines = QString::fromUtf8(bytes).remove(u'\r').split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty()) {
        Log::Error(Log::Model, "The packaged food catalogue is missing.");
        return {};
    }
    const QStringList columns = lines.takeFirst().split(u',');
    std::vector<FoodPtr> foods;
    for (const QString& line : lines)
        foods.push_back(std::make_shared<PackagedFood>(columns, line.split(u',')));
    return foods;
}
