#pragma once

#include <QAbstractListModel>
#include <QtQml/qqml.h>

/// The objects that a recycling view shows, in order; a delegate finds its object under the role that the list names.
class ObjectRows : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    ObjectRows(QByteArray roleName, QObject* parent);

    template <class T>
    void Show(const std::vector<T*>& objects)
    {
        ShowObjects({objects.begin(), objects.end()});
    }
    /// The objects shown, as the type that they were shown as.
    template <class T>
    std::vector<T*> Shown() const
    {
        std::vector<T*> shown;
        for (QObject* object : m_shown)
            shown.push_back(static_cast<T*>(object));
        return shown;
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_shown.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, m_roleName}}; }

private:
    void ShowObjects(std::vector<QObject*> objects);

    QByteArray m_roleName;
    std::vector<QObject*> m_shown;
};
