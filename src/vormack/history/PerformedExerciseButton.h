#pragma once

#include "model/exercise/ExerciseInstance.h"

#include <QAbstractListModel>
#include <QUrl>
#include <QtQml/qqml.h>

/// One performed exercise of a session in the history: its icon, name, what was done and the calories it burned.
struct PerformedExerciseButton {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id READ Id)
    Q_PROPERTY(QString title MEMBER Title)
    Q_PROPERTY(QString info MEMBER ExerciseInfoText)
    Q_PROPERTY(QString calories MEMBER CalorieText)
    Q_PROPERTY(bool caloriesShown MEMBER CaloriesShown)
    Q_PROPERTY(bool skipped READ Skipped)
    Q_PROPERTY(int colorIndex MEMBER ColorIndex)
    Q_PROPERTY(QUrl icon MEMBER Icon)
public:
    /// The colour of a skipped row; performed rows take 0 to 3 in turn.
    static constexpr int SkippedColor = 4;

    ExerciseInstancePtr MyExercise;
    int ColorIndex = 0;
    QString Title;
    QString ExerciseInfoText;
    QString CalorieText;
    bool CaloriesShown = true;
    QUrl Icon;

    QString Id() const { return MyExercise ? MyExercise->UniqueID() : QString(); }
    bool Skipped() const { return MyExercise && MyExercise->Skipped(); }

    /// Fills the texts from the instance, in the user's units.
    void UpdateDisplay(int exNumber);
    /// What the row says was done: the sets and weight, or the distance, minutes and intensity.
    static QString InfoText(const ExerciseInstance& instance);
    /// The description of the row's exercise, when the library still holds it.
    void ShowDescription() const;
};

/// The rows of the shown session, in the order of the session.
class PerformedExerciseList : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QAbstractListModel::QAbstractListModel;

    void Replace(std::vector<PerformedExerciseButton> rows);
    /// A row's icon arrived after it was shown.
    void UpdateIcon(const QString& id, const QUrl& icon);
    void ShowCalories(bool shown);
    const std::vector<PerformedExerciseButton>& Rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{RowRole, "row"}}; }

private:
    static constexpr int RowRole = Qt::UserRole;
    std::vector<PerformedExerciseButton> m_rows;
};
