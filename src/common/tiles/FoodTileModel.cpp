/*
 * Holds food tiles in sorted order and offers the rows that pass a rule to a view. m_tiles and
 * m_byID always change together, and each food in them is watched, so that its signals lead to
 * Renew or Remove. ApplyRule derives the shown rows, fixed tiles first, and the row of each
 * letter. Load and Show run it directly, while Add, Remove and SetFixedTiles request it through
 * m_apply.
 */
#include "common/tiles/FoodTileModel.h"

#include "base/Numbers.h"
#include "base/TextOrder.h"
#include "model/food/CustomFood.h"
#include "model/food/FoodDatabase.h"

namespace {

constexpr float LeastGramsWorthAWarning = 0.1f;

// Compares the tiles themselves; comparing the shared pointers would sort by address.
bool TileComesBefore(const FoodTileModel::TilePtr& left, const FoodTileModel::TilePtr& right)
{
    return *left < *right;
}

QString LongestWord(const QString& name)
{
    const QStringList words = name.split(u' ');
    // The split gives at least one word, even for an empty name, so there is a maximum to read. Of
    // equally long words the first one wins.
    return *std::max_element(words.begin(), words.end(),
                             [](const QString& left, const QString& right) { return left.size() < right.size(); });
}

} // namespace

// LowerName and SortKey are made from Name, so Name has to be declared before them in the class.
// The food must not be null.
FoodTile::FoodTile(const FoodPtr& food)
    : Food(food)
    , ID(food->ID())
    , Name(food->DisplayName())
    , LowerName(Name.toLower())
    , Category(food->Category())
    , SortKey(TextSortKey(Name))
    , IsCustom(dynamic_cast<const CustomFood*>(food.get()) != nullptr)
{
}

// LowerName and Category stay empty here, so rules have to let a fixed tile through by IsFixed.
// Its picture is its own, not the food's.
FoodTile::FoodTile(const QString& id, const QString& name, const Sprite& picture, const FoodPtr& food)
    : Food(food)
    , ID(id)
    , Name(name)
    , SortKey(TextSortKey(name))
    , IsFixed(true)
    , m_picture(picture)
{
}

FoodTile::FoodTile(const ::EatenFood& entry)
    : FoodTile(entry.Food())
{
    EatenFood = entry;
    UpdateDisplay();
}

void FoodTile::UpdateDisplay()
{
    constexpr float LeastWholePortion = 0.9f;
    // Portions from 0.9 up keep the plain name. The negated comparison also turns away a portion
    // that is not a number.
    if (!EatenFood || !Food || !(EatenFood->Portion < LeastWholePortion))
        return;
    // Only the few portions that the fraction knows exactly are written as one; 0.33 is not a third.
    const QString fraction = EatenFood->ConvertPortionToFraction();
    // A portion of 0.33 of "Rice" reads "0.33 Rice". The search name and the sort key are then
    // made anew, so both follow the text on show.
    Name = (fraction.isEmpty() ? FormatNumber(EatenFood->Portion, u"0.##") : fraction) + u' ' + Food->DisplayName();
    LowerName = Name.toLower();
    SortKey = TextSortKey(Name);
}

bool FoodTile::operator<(const FoodTile& other) const
{
    const int order = SortKey.compare(other.SortKey);
    // The id settles equal names, which gives such tiles the same order after every sort.
    return order != 0 ? order < 0 : ID < other.ID;
}

Sprite FoodTile::Picture() const
{
    return IsFixed ? m_picture : Food->IconSprite();
}

FoodTileModel::FoodTileModel(QObject* parent)
    : QAbstractListModel(parent)
{
    if (FoodDatabase* database = FoodDatabase::Instance) {
        connect(database, &FoodDatabase::itemUpdated, this,
                [this](const SaveablePtr& record) { Renew(FoodDatabase::Cast(record)); });
        connect(database, &FoodDatabase::itemRemoved, this,
                [this](const SaveablePtr& record) { Remove(record->UniqueID()); });
    }
}

void FoodTileModel::Load(const std::vector<FoodPtr>& foods)
{
    // Otherwise foods that are dropped would go on signalling this model, and one that is loaded
    // again would be connected twice.
    for (const TilePtr& tile : m_tiles)
        tile->Food->disconnect(this);
    m_tiles.clear();
    m_byID.clear();
    for (const FoodPtr& food : foods) {
        // Of several foods with the same id the first one stays.
        if (!food || food->IsDeleted() || HasTile(food->ID()))
            continue;
        const TilePtr& tile = m_tiles.emplace_back(std::make_shared<FoodTile>(food));
        m_byID.insert(tile->ID, tile);
        Watch(food);
    }
    std::sort(m_tiles.begin(), m_tiles.end(), TileComesBefore);
    ApplyRule();
}

void FoodTileModel::Add(const FoodPtr& food)
{
    // Takes out an older tile with this id, so adding also serves as replacing; for a deleted food
    // that is all that happens.
    Remove(food->ID());
    if (food->IsDeleted())
        return;
    const TilePtr tile = std::make_shared<FoodTile>(food);
    // The binary search relies on m_tiles being sorted, and the insertion keeps it so.
    m_tiles.insert(std::lower_bound(m_tiles.begin(), m_tiles.end(), tile, TileComesBefore), tile);
    m_byID.insert(tile->ID, tile);
    Watch(food);
    m_apply.Request();
}

void FoodTileModel::Remove(const QString& id)
{
    const TilePtr tile = m_byID.take(id);
    if (!tile)
        return;
    tile->Food->disconnect(this);
    m_tiles.erase(std::find(m_tiles.begin(), m_tiles.end(), tile));
    m_apply.Request();
}

void FoodTileModel::Watch(const FoodPtr& food)
{
    // A weak pointer, because the connection belongs to the food: a shared one would keep the food
    // alive through its own connection. Renew ignores the null of a food that is gone.
    connect(food.get(), &BaseFood::updated, this, [this, watched = std::weak_ptr(food)] { Renew(watched.lock()); });
    // Remove cuts this very connection, so it gets a copy of the id that does not depend on the
    // lambda.
    connect(food.get(), &BaseFood::removed, this, [this, id = food->ID()] { Remove(QString(id)); });
}

void FoodTileModel::Renew(const FoodPtr& food)
{
    const TilePtr tile = food ? m_byID.value(food->ID()) : nullptr;
    // A food without a tile is ignored, so an update in the database does not add new foods here.
    if (!tile)
        return;
    // A new name or category can change the tile's place or whether it passes the rule, and a new
    // object for the same id needs watching; these get a new tile. Other changes only redraw the
    // picture and the warnings of a row that is shown.
    if (tile->Food != food || food->IsDeleted() || tile->Name != food->DisplayName()
        || tile->Category != food->Category()) {
        Add(food);
    } else if (const auto row = std::find(m_shown.begin(), m_shown.end(), tile); row != m_shown.end()) {
        const QModelIndex place = index(int(row - m_shown.begin()));
        emit dataChanged(place, place, {PictureRole, WarningsRole});
    }
}

void FoodTileModel::SetFixedTiles(const std::vector<FoodTile>& tiles)
{
    m_fixed.clear();
    for (const FoodTile& tile : tiles)
        m_fixed.push_back(std::make_shared<FoodTile>(tile));
    m_apply.Request();
}

FoodTileModel::TilePtr FoodTileModel::Find(const QString& id) const
{
    // Fixed tiles win over a food with the same id.
    const auto fixed =
        std::find_if(m_fixed.begin(), m_fixed.end(), [&](const TilePtr& tile) { return tile->ID == id; });
    return fixed != m_fixed.end() ? *fixed : m_byID.value(id);
}

void FoodTileModel::Show(Rule rule)
{
    m_rule = std::move(rule);
    ApplyRule();
}

void FoodTileModel::ApplyRule()
{
    // This pass covers whatever was requested, so the pending one is dropped.
    m_apply.Cancel();
    // While the hold lasts, the rows and letters stay as they are, and one pending call tries
    // again.
    if (m_hold && m_hold()) {
        // At the pace of the frames that the hold has anyway.
        if (!m_heldApply.IsPending())
            m_heldApply = FrameLoop::Instance().OnNextFrame(this, [this] { ApplyRule(); });
        return;
    }
    m_heldApply.Cancel();
    const auto passes = [this](const TilePtr& tile) { return !m_rule || m_rule(*tile); };
    std::vector<TilePtr> rows;
    std::copy_if(m_fixed.begin(), m_fixed.end(), std::back_inserter(rows), passes);
    m_fixedShown = int(rows.size());
    std::copy_if(m_tiles.begin(), m_tiles.end(), std::back_inserter(rows), passes);

    m_letterRows.clear();
    // Runs backwards so that the first row of a letter is written last and stays: with "A" in rows
    // 2 and 3, row 2 remains. Fixed tiles get no letter.
    for (int row = int(rows.size()) - 1; row >= m_fixedShown; --row)
        m_letterRows.insert(rows[size_t(row)]->Letter(), row);

    // Compares pointers, so a food that was added anew counts as a change even in the same place.
    // The letter rows are ready by now, as listeners of shownChanged look them up.
    if (rows != m_shown) {
        ReplaceRows(std::move(rows));
        emit shownChanged();
    }
}

// Changes the rows without a model reset. Going from five rows to three removes rows 3 and 4; if
// the first difference among the others is in row 1, rows 1 and 2 are reported as changed.
void FoodTileModel::ReplaceRows(std::vector<TilePtr> rows)
{
    const int count = int(rows.size());
    if (count < Count()) {
        beginRemoveRows({}, count, Count() - 1);
        m_shown.resize(rows.size());
        endRemoveRows();
    }
    const int kept = Count();
    // The surplus is already gone, so m_shown is no longer than the new rows and the comparison
    // cannot run past their end.
    const int firstChanged = int(std::mismatch(m_shown.begin(), m_shown.end(), rows.begin()).first - m_shown.begin());
    if (count > kept)
        beginInsertRows({}, kept, count - 1);
    m_shown = std::move(rows);
    if (count > kept)
        endInsertRows();
    // Reported after the insertion has ended, when the model is consistent again and views may
    // read it.
    if (firstChanged < kept)
        emit dataChanged(index(firstChanged), index(kept - 1));
}

void FoodTileModel::SetGramsLeft(int carbs, int fat, int protein)
{
    m_gramsLeft = {carbs, fat, protein};
    // Also when the grams are the same: the way carbohydrates are counted may have changed.
    if (Count() > 0)
        emit dataChanged(index(0), index(Count() - 1), {WarningsRole});
}

int FoodTileModel::Warnings(const FoodTile& tile) const
{
    // Until SetGramsLeft is called there is nothing to compare with, so no food gets a warning.
    if (!m_gramsLeft || tile.IsFixed)
        return 0;
    const auto warning = [](float grams, int left, Warning flag) {
        // With 5 grams left, 5 grams pass and 5.2 warn. With none left, 0.05 grams still pass,
        // being under the least amount.
        return grams >= LeastGramsWorthAWarning && grams > float(left) ? int(flag) : 0;
    };
    const auto [carbs, fat, protein] = *m_gramsLeft;
    return warning(tile.Food->NetCarbs(), carbs, CarbWarning) | warning(tile.Food->Fat(), fat, FatWarning)
           | warning(tile.Food->Protein(), protein, ProteinWarning);
}

QVariant FoodTileModel::data(const QModelIndex& index, int role) const
{
    const TilePtr tile = At(index.row());
    if (!tile)
        return {};
    switch (role) {
    case FoodIdRole:
        return tile->ID;
    case NameRole:
        return tile->Name;
    case LongestWordRole:
        return LongestWord(tile->Name);
    case PictureRole:
        return tile->Picture().Url();
    case WarningsRole:
        return Warnings(*tile);
    default:
        return {};
    }
}

QHash<int, QByteArray> FoodTileModel::roleNames() const
{
    // QML delegates reach the roles by these names, so a change here has to be made there too.
    return {{FoodIdRole, "foodId"},
            {NameRole, "name"},
            {LongestWordRole, "longestWord"},
            {PictureRole, "picture"},
            {WarningsRole, "warnings"}};
}
