#pragma once

#include "model/exercise/BaseExercise.h"
#include "model/exercise/ExerciseBlueprint.h"

#include <QAbstractListModel>
#include <QtQml/qqml.h>

/// One exercise of the picker: what it shows and whether the person chose it.
class ExerciseSelector {
public:
    explicit ExerciseSelector(BaseExercisePtr exercise, VormackBlueprintPtr plan);

    BaseExercisePtr MyExercise;
    VormackBlueprintPtr MyVormack;
    bool Selected = false;
    bool Visible = true;

    QString Name() const { return MyExercise ? MyExercise->DisplayName() : QString(); }
    /// Toggles the choice.
    void Tapped() { Selected = !Selected; }
};

/// The picker's shown rows, in name order, for a recycling view.
class ExerciseRowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)
public:
    enum Role { NameRole = Qt::UserRole + 1, IconRole, SelectedRole, DetailRole };

    using QAbstractListModel::QAbstractListModel;

    /// Takes the shown rows of these.
    void Show(const std::vector<ExerciseSelector*>& rows);
    /// The row's choice changed.
    void RowChanged(int index);
    int Count() const { return int(m_rows.size()); }
    ExerciseSelector* At(int index) const;
    /// The place of the row among the shown ones, or -1.
    int IndexOf(const ExerciseSelector* row) const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Count(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::vector<ExerciseSelector*> m_rows;
};
