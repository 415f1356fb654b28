#include "daylog/myfoods/MyFoodsList.h"

MyFoodsGroup::MyFoodsGroup(QObject* parent, QString title, QString label)
    : QObject(parent)
    , Title(std::move(title))
    , Label(std::move(label))
{
    connect(Expand, &Expandable::changed, this, &MyFoodsGroup::changed);
}

void MyFoodsGroup::SetCount(int count)
{
    const QString figure = count == 1 ? QStringLiteral("1 food") : QString::number(count) + " foods";
    if (figure == m_figure)
        return;
    m_figure = figure;
    emit changed();
}

void MyFoodsList::Replace(std::vector<Row> rows)
{
    beginResetModel();
    std::vector<Row> old = std::exchange(m_rows, std::move(rows));
    endResetModel();
    // A row's own control may have asked for the rebuild, so its entry goes once the call is over.
    for (const Row& row : old) {
        if (row.entry)
            row.entry->deleteLater();
    }
}

std::vector<CustomFoodEntry*> MyFoodsList::Entries() const
{
    std::vector<CustomFoodEntry*> entries;
    for (const Row& row : m_rows) {
        if (row.entry)
            entries.push_back(row.entry);
    }
    return entries;
}

QVariant MyFoodsList::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows[size_t(index.row())];
    switch (role) {
    case GroupRole:
        return QVariant::fromValue(row.group);
    case EntryRole:
        return QVariant::fromValue(row.entry);
    case ClosesCardRole:
        return row.closesCard;
    default:
        return {};
    }
}

QHash<int, QByteArray> MyFoodsList::roleNames() const
{
    return {{GroupRole, "group"}, {EntryRole, "entry"}, {ClosesCardRole, "closesCard"}};
}
