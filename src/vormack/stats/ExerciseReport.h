#pragma once

#include "base/DateTime.h"
#include "charts/OrbiskGraph_AreaChart.h"
#include "model/exercise/ExerciseInstance.h"

#include <QHash>
#include <QObject>
#include <QUrl>

/// One exercise of the statistics: its personal best, the date of that best, and a chart of the value over time.
class ExerciseReport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QUrl icon READ Icon CONSTANT)
    Q_PROPERTY(QString bestValue READ BestValue CONSTANT)
    Q_PROPERTY(QString bestDate READ BestDate CONSTANT)
    Q_PROPERTY(QString bestUnit READ BestUnit CONSTANT)
    Q_PROPERTY(QString bestSets READ BestSets CONSTANT)
    Q_PROPERTY(QString graphType READ GraphType CONSTANT)
    Q_PROPERTY(OrbiskGraph_AreaChart* chart READ Chart CONSTANT)
public:
    /// The day of each performed exercise, by its unique id: the day its session started, as the history shows it.
    using SessionDates = QHash<QString, DateTime>;

    explicit ExerciseReport(QObject* parent);

    /// False when the exercise is gone or fewer than two performed exercises hold data; the row is then not kept.
    bool SetUpExerciseReport(const QString& baseID, const QStringList& instanceIDs, const SessionDates& dates);
    /// The rep texts joined with ", ".
    static QString GetAllReps(const QStringList& reps);
    /// Only sets of more than 0 repetitions were done.
    static int RecordedSets(const ExerciseInstance& instance);
    static int TotalReps(const ExerciseInstance& instance);
    static bool HasData(const ExerciseInstance& instance);

    const BaseExercisePtr& MyExercise() const { return m_exercise; }
    QString Title() const { return m_title; }
    QUrl Icon() const { return m_icon; }
    QString BestValue() const { return m_bestValue; }
    QString BestDate() const { return m_bestDate; }
    /// The unit of a best weight, which its value leaves out; empty for the other kinds.
    QString BestUnit() const;
    /// Empty when hidden.
    QString BestSets() const { return m_bestSets; }
    QString GraphType() const { return m_graphType; }
    /// Drawn when first asked for: a report of years holds hundreds of points, and most rows are never scrolled to.
    OrbiskGraph_AreaChart* Chart() const;

    bool Visible = true;

private:
    void SetupGraph() const;
    /// "8 Sets x 10 Reps", of the recorded sets.
    static QString SetsText(const ExerciseInstance& instance);

    BaseExercisePtr m_exercise;
    QString m_title;
    QUrl m_icon;
    QString m_bestValue;
    QString m_bestDate;
    QString m_bestSets;
    QString m_graphType;
    OrbiskGraph_AreaChart* m_chart = nullptr;
    // What the chart is drawn from, until it is.
    mutable std::vector<ExerciseInstancePtr> m_instances;
    mutable SessionDates m_dates;
};
