/*
 * Feeds a view its objects through a single role, replacing the whole list at each change; the
 * pointers are borrowed, never deleted here.
 */
#include "friends/ObjectRows.h"

ObjectRows::ObjectRows(QByteArray roleName, QObject* parent)
    : QAbstractListModel(parent)
    , m_roleName(std::move(roleName))
{
}

void ObjectRows::ShowObjects(std::vector<QObject*> objects)
{
    // Views drop their old indexes on the reset, so the swap stays inside it.
    beginResetModel();
    m_shown = std::move(objects);
    endResetModel();
}

QVariant ObjectRows::data(const QModelIndex& index, int role) const
{
    if (role != Qt::UserRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return QVariant::fromValue(m_shown[size_t(index.row())]);
}
