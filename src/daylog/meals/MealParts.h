#pragma once

#include "model/diary/EatenFood.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// The parts of a meal that is being edited. Each one whose food is known is a row; the others are only kept.
class MealParts : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    enum Role {
        InstanceIdRole = Qt::UserRole,
        NameRole,
        PictureRole,
        AmountRole,
        CaloriesRole,
        CarbsRole,
        FatRole,
        ProteinRole
    };

    using QAbstractListModel::QAbstractListModel;

    /// "12.5g Fat", as markup with the figure in colour.
    static QString GramsText(float grams, const QString& nutrient);

    const std::vector<EatenFood>& All() const { return m_parts; }
    // Null when there is none.
    const EatenFood* Find(const QString& instanceID) const;
    const EatenFood* FirstOfFood(const QString& foodID) const;

    /// Takes the food, portion and unit of each entry, and nothing that ties it to a day.
    void Load(const std::vector<EatenFood>& entries);
    void Append(const EatenFood& part);
    void SetPortion(const QString& instanceID, float portion, const QString& unit);
    void Remove(const QString& instanceID);
    /// Follows foods that have changed, come or gone.
    void Refresh();

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void changed();

private:
    std::vector<EatenFood> m_parts;
    /// The instance ids of the parts that are shown.
    QStringList m_rows;
};
