/*
 * Serves the rows to the view as a Qt model and makes a food's entry object when it is first asked
 * for. m_rows and m_entries run in parallel, so one row number indexes both, and Replace swaps
 * them together within a single model reset. A group holds its header's count text and passes on
 * the changes of its Expandable as its own.
 */
#include "daylog/myfoods/MyFoodsList.h"

#include "daylog/myfoods/CustomFoodWindow.h"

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
    // Without this check each rebuild of the list would signal a change, even for the same count.
    if (figure == m_figure)
        return;
    m_figure = figure;
    emit changed();
}

MyFoodsList::MyFoodsList(CustomFoodWindow* window)
    : QAbstractListModel(window)
    , m_window(window)
{
}

void MyFoodsList::Replace(std::vector<Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    // The new vector is filled with null pointers, one for each row, which EntryAt replaces on
    // demand.
    std::vector<CustomFoodEntry*> old = std::exchange(m_entries, std::vector<CustomFoodEntry*>(m_rows.size()));
    endResetModel();
    // A row's own control may have asked for the rebuild, so its entry goes once the call is over.
    for (CustomFoodEntry* entry : old) {
        if (entry)
            entry->deleteLater();
    }
}

CustomFoodEntry* MyFoodsList::EntryAt(size_t row) const
{
    if (row >= m_rows.size() || !m_rows[row].food)
        return nullptr;
    // A reference to the slot itself, so that the new entry is kept and later calls return the
    // same object.
    CustomFoodEntry*& entry = m_entries[row];
    if (!entry)
        entry = new CustomFoodEntry(m_window, m_rows[row].food, m_rows[row].divider);
    return entry;
}

std::vector<CustomFoodEntry*> MyFoodsList::Entries() const
{
    // Asking for each row makes the entries that are still lacking, so this gives up the saving of
    // making them on demand.
    std::vector<CustomFoodEntry*> entries;
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (CustomFoodEntry* entry = EntryAt(row))
            entries.push_back(entry);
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
        return QVariant::fromValue(EntryAt(size_t(index.row())));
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
