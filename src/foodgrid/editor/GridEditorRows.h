#pragma once

#include "common/tiles/FoodTileModel.h"

/// The grid editor's list: the quick-add tile and the catalogue's foods, each switched on or off.
class GridEditorRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    enum Role { NameRole = Qt::UserRole, PictureRole, CaloriesRole, CarbsRole, FatRole, ProteinRole, ShownRole };

    using QAbstractListModel::QAbstractListModel;

    void Load(const QStringList& hiddenIDs);
    /// In lower case.
    void SetFilter(const QString& filter);
    Q_INVOKABLE void Toggle(int row);
    /// The hidden list with the rows' choices in it; ids that have no row are kept.
    QStringList ApplyChoices(QStringList hiddenIDs) const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_listed.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void toggled();

private:
    /// Lists the rows that pass the filter, inside a reset.
    void List(const QString& filter);

    std::vector<FoodTile> m_rows;
    /// The rows that pass the filter.
    std::vector<const FoodTile*> m_listed;
    QSet<QString> m_switchedOff;
};
