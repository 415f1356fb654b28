#pragma once

#include "base/DateTime.h"
#include "charts/OrbiskGraph_AreaChart.h"
#include "model/exercise/ExerciseInstance.h"

#include <QHash>
#include <QObject>
#include <QUrl>
#include <optional>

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
    /// A performed exercise with the day of its session's start, as the history shows it.
    struct Performed {
        ExerciseInstancePtr instance;
        DateTime date;
    };

    explicit ExerciseReport(QObject* parent);

    /// False when the exercise is gone or fewer than two performed exercises hold data; the row is then not kept.
    /// The best and the chart are worked out when first asked for: a report of years holds hundreds of performed
    /// exercises, and most rows are never scrolled to.
    bool SetUpExerciseReport(const QString& baseID, std::vector<Performed> performed);
    /// The rep texts joined with ", ".
    static QString GetAllReps(const QStringList& reps);
    /// Only sets of more than 0 repetitions were done.
    static int RecordedSets(const ExerciseInstance& instance);
    static int TotalReps(const ExerciseInstance& instance);
    static bool HasData(const ExerciseInstance& instance);

    const BaseExercisePtr& MyExercise() const { return m_exercise; }
    QString Title() const { return m_title; }
    QUrl Icon() const { return m_icon; }
    QString BestValue() const { return Complete().value; }
    QString BestDate() const { return Complete().date; }
    /// The unit of a best weight, which its value leaves out; empty for the other kinds.
    QString BestUnit() const;
    /// Empty when hidden.
    QString BestSets() const { return Complete().sets; }
    QString GraphType() const { return Complete().graphType; }
    OrbiskGraph_AreaChart* Chart() const;

    bool Visible = true;

private:
    struct Best {
        QString value;
        QString date;
        QString sets;
        QString graphType;
    };
    /// The best, worked out when first asked for.
    const Best& Complete() const;
    Best FindBest(const std::vector<Performed>& performed) const;
    void SetupGraph(const std::vector<Performed>& performed) const;
    /// "8 Sets x 10 Reps", of the recorded sets.
    static QString SetsText(const ExerciseInstance& instance);

    BaseExercisePtr m_exercise;
    QString m_title;
    QUrl m_icon;
    OrbiskGraph_AreaChart* m_chart = nullptr;
    /// What the best and the chart are worked out from, until they are.
    mutable std::vector<Performed> m_performed;
    mutable std::optional<Best> m_best;
    mutable bool m_drawn = false;
};
