#pragma once

#include "base/DateTime.h"
#include "charts/OrbiskGraph_AreaChart.h"
#include "model/exercise/ExerciseInstance.h"

#include <QHash>
#include <QObject>
#include <QUrl>
#include <memory>
#include <optional>

/// The sessions' days as the charts write them, shared by the rows of one report: each of a session's performed
/// exercises stands in the chart of its own row, and the day is written once for all of them.
class ReportDays {
public:
    /// Forgets what was written in the user's former date settings.
    void FollowSettings();
    const QString& Label(DateTime date);

private:
    QString m_format;
    QString m_shift;
    QHash<int64_t, QString> m_labels;
};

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
    struct Figures;

public:
    /// A performed exercise with the day of its session's start, as the history shows it.
    struct Performed {
        ExerciseInstancePtr instance;
        DateTime date;
    };

    /// The figures of every performed exercise of one exercise that holds data, read in the units named.
    struct ReadFigures {
        bool metric = false;
        std::vector<Figures> figures;
    };

    explicit ExerciseReport(QObject* parent);

    /// The exercise is held and at least two of its performed exercises hold data: it makes a row.
    static bool Reportable(const BaseExercise* exercise, const std::vector<Performed>& performed);
    /// Reads the figures of the exercise's performed exercises, as a row's best and chart do when they are first
    /// asked for; the rows that show first read them ahead while the app is idle.
    static ReadFigures ReadAll(const BaseExercise& exercise, const std::vector<Performed>& performed);
    /// False when the exercise is gone or fewer than two performed exercises hold data; the row is then not kept.
    /// The best and the chart are worked out when first asked for: a report of years holds hundreds of performed
    /// exercises, and most rows are never scrolled to. Figures read ahead serve while the units are still theirs.
    bool SetUpExerciseReport(const QString& baseID, std::vector<Performed> performed,
                             std::shared_ptr<ReportDays> days = std::make_shared<ReportDays>(),
                             std::optional<ReadFigures> readAhead = std::nullopt);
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
    /// What the best and the chart read of a performed exercise with data, each field read once.
    struct Figures {
        DateTime date;
        bool cardio = false;
        /// In the user's units.
        float distance = 0;
        float time = 0;
        float intensity = 0;
        /// In the user's units.
        float weight = 0;
        int totalReps = 0;
        int recordedSets = 0;
        /// The first set of more than 0 repetitions.
        int firstReps = 0;
    };
    /// The best, worked out when first asked for.
    const Best& Complete() const;
    /// Empty when the performed exercise holds no data.
    static std::optional<Figures> Read(const BaseExercise& exercise, const Performed& performed);
    Best FindBest(const std::vector<Figures>& figures) const;
    void SetupGraph(const std::vector<Figures>& figures) const;
    /// "8 Sets x 10 Reps", of the recorded sets.
    static QString SetsText(int recordedSets, int firstReps);

    BaseExercisePtr m_exercise;
    QString m_title;
    QUrl m_icon;
    OrbiskGraph_AreaChart* m_chart = nullptr;
    std::shared_ptr<ReportDays> m_days;
    /// What the best and the chart are worked out from, until they are.
    mutable std::vector<Performed> m_performed;
    mutable std::optional<ReadFigures> m_readAhead;
    mutable std::vector<Figures> m_figures;
    mutable std::optional<Best> m_best;
    mutable bool m_drawn = false;
};
