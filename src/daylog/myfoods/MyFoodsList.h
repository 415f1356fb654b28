#pragma once

#include "daylog/myfoods/CustomFoodEntry.h"
#include "ui/widgets/motion/Expandable.h"

#include <QAbstractListModel>

/// A group of "My Foods" under its header: the custom foods, the meals or the scanned foods.
class MyFoodsGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title MEMBER Title CONSTANT)
    Q_PROPERTY(QString label MEMBER Label CONSTANT)
    Q_PROPERTY(QString figure READ Figure NOTIFY changed)
    Q_PROPERTY(bool expanded READ IsExpanded NOTIFY changed)
public:
    MyFoodsGroup(QObject* parent, QString title, QString label);

    const QString Title;
    /// The header's name, by which tests and scripts find it.
    const QString Label;
    Expandable* const Expand = new Expandable(this, true);

    bool IsExpanded() const { return Expand->Expanded(); }
    /// "3 foods": how many the group holds, or how many of them match a search.
    QString Figure() const { return m_figure; }
    void SetCount(int count);

    Q_INVOKABLE void Toggle() { Expand->Toggle(); }

signals:
    void changed();

private:
    QString m_figure;
};

/// "My Foods" as one flat list: each group's header, then its rows while it is open or searched. A food's entry is
/// made when its row is first asked for, so that a list of thousands opens as fast as the rows that it shows.
class MyFoodsList : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    /// A header (without a food) or a food; a run of them is drawn as a card.
    struct Row {
        MyFoodsGroup* group = nullptr;
        FoodPtr food;
        /// A line above the food's row: all but the first of a group have one.
        bool divider = false;
        bool closesCard = false;
    };

    /// The entries belong to the window, whose controls they drive.
    explicit MyFoodsList(CustomFoodWindow* window);

    /// Takes the rows, and destroys the entries of the rows before.
    void Replace(std::vector<Row> rows);
    const std::vector<Row>& Rows() const { return m_rows; }
    /// The entry of a food's row; null for a header or outside the list.
    CustomFoodEntry* EntryAt(size_t row) const;
    /// The entries in list order.
    std::vector<CustomFoodEntry*> Entries() const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    enum Role { GroupRole = Qt::UserRole, EntryRole, ClosesCardRole };

    CustomFoodWindow* m_window;
    std::vector<Row> m_rows;
    /// Beside the rows: each entry once made.
    mutable std::vector<CustomFoodEntry*> m_entries;
};
