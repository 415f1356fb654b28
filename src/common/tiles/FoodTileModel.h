#pragma once

#include "backend/services/Sprite.h"
#include "engine/FrameLoop.h"
#include "model/diary/EatenFood.h"

#include <QAbstractListModel>
#include <QCollator>
#include <QtQml/qqmlregistration.h>

class BaseFood;

/// What a grid needs to sort, filter and search one food without reading its record again.
struct FoodTile {
    explicit FoodTile(const std::shared_ptr<BaseFood>& food);
    /// A tile in front of the foods, with a caption and a picture of its own; the food may be null.
    FoodTile(const QString& id, const QString& name, const Sprite& picture, const std::shared_ptr<BaseFood>& food);
    /// The tile of an entry of the day, whose food must exist: less than 0.9 servings come before the name, as in
    /// "1/2 Banana".
    explicit FoodTile(const EatenFood& entry);

    std::shared_ptr<BaseFood> Food;
    QString ID;
    QString Name;
    QString LowerName;
    QString Category;
    QCollatorSortKey SortKey;
    bool IsCustom = false;
    bool IsFixed = false;
    std::optional<::EatenFood> EatenFood;

    /// By name, then id.
    bool operator<(const FoodTile& other) const;
    Sprite Picture() const;
    /// The capital under which the letter bar lists the tile.
    QChar Letter() const { return Name.isEmpty() ? QChar(u'A') : Name.front().toUpper(); }
    /// Names the tile after its entry's food, with the entry's portion in front when that is below 0.9 servings.
    void UpdateDisplay();

private:
    Sprite m_picture;
};

/// Foods as the rows of a recycling view: sorted by name, filtered, and following their records' changes and removal.
///
/// The model is never reset: rows that stay are redrawn in place, so a view keeps its delegates.
class FoodTileModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int foodCount READ FoodCount NOTIFY shownChanged)

public:
    enum Role { FoodIdRole = Qt::UserRole, NameRole, LongestWordRole, PictureRole, WarningsRole };
    /// One serving holds more of the nutrient than is left today.
    enum Warning { CarbWarning = 1, FatWarning = 2, ProteinWarning = 4 };
    Q_ENUM(Warning)
    using TilePtr = std::shared_ptr<const FoodTile>;
    using Rule = std::function<bool(const FoodTile&)>;

    explicit FoodTileModel(QObject* parent);

    /// Replaces the food tiles. Deleted foods get none.
    void Load(const std::vector<std::shared_ptr<BaseFood>>& foods);
    /// Makes or renews one food's tile; the rows follow on the next frame, or with the next `Show`.
    void Add(const std::shared_ptr<BaseFood>& food);
    void Remove(const QString& id);
    void SetFixedTiles(const std::vector<FoodTile>& tiles);
    /// Shows the tiles, fixed ones included, that pass the rule, which is kept for tiles that come later.
    void Show(Rule rule);
    /// While the condition holds, the shown rows stay as they are; they follow on the first frame after it ends.
    void HoldRowsWhile(std::function<bool()> condition) { m_hold = std::move(condition); }

    bool HasTile(const QString& id) const { return m_byID.contains(id); }
    /// A food tile or a fixed one, shown or not; may be null.
    TilePtr Find(const QString& id) const;
    /// Every food tile in order, shown or not.
    const std::vector<TilePtr>& Tiles() const { return m_tiles; }

    int Count() const { return int(m_shown.size()); }
    /// Without the fixed tiles.
    int FoodCount() const { return Count() - m_fixedShown; }
    /// Null outside the rows.
    TilePtr At(int row) const { return row >= 0 && row < Count() ? m_shown[size_t(row)] : nullptr; }
    /// The first shown food of the letter, or -1.
    int RowOfLetter(QChar letter) const { return m_letterRows.value(letter, -1); }

    /// Switches the warnings on, measured against these whole grams.
    void SetGramsLeft(int carbs, int fat, int protein);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Count(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void shownChanged();

private:
    void Watch(const std::shared_ptr<BaseFood>& food);
    void Renew(const std::shared_ptr<BaseFood>& food);
    void ApplyRule();
    void ReplaceRows(std::vector<TilePtr> rows);
    int Warnings(const FoodTile& tile) const;

    std::vector<TilePtr> m_fixed;
    std::vector<TilePtr> m_tiles;
    QHash<QString, TilePtr> m_byID;
    std::vector<TilePtr> m_shown;
    int m_fixedShown = 0;
    QHash<QChar, int> m_letterRows;
    Rule m_rule;
    std::optional<std::array<int, 3>> m_gramsLeft;
    FrameTask m_apply{this, [this] { ApplyRule(); }};
    std::function<bool()> m_hold;
    DelayedCall m_heldApply;
};
