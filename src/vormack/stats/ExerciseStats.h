#pragma once

#include "ui/stack/UIState.h"
#include "vormack/stats/ExerciseReport.h"

/// The user's progress per exercise: a row for each exercise performed with data in at least two sessions, narrowed
/// by category or by a filter text.
class ExerciseStats : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList reports READ ShownReports NOTIFY changed)
    Q_PROPERTY(QStringList categories READ Categories NOTIFY changed)
    Q_PROPERTY(int highlightedCategory READ HighlightedCategory NOTIFY changed)
    Q_PROPERTY(QString filterText READ Filter NOTIFY changed)
    Q_PROPERTY(QString totalReportsText READ TotalReportsText NOTIFY changed)
    Q_PROPERTY(bool noData READ NoData NOTIFY changed)
    Q_PROPERTY(bool ownEdition READ OwnEdition CONSTANT)
    Q_PROPERTY(int scrollResets READ ScrollResets NOTIFY changed)
    Q_PROPERTY(OrbiskGraph_AreaChart* blankChart MEMBER m_blankChart CONSTANT)
public:
    static inline const QString AllCategories = QStringLiteral("All Categories");

    /// Builds the rows from the held sessions, or from the rows gathered ahead while nothing they were gathered from
    /// changed since.
    void LoadIn();
    /// Gathers the rows for the next opening now, with the figures of the rows that show first, replacing any
    /// gathered before.
    static void GatherAhead();
    /// Gathers them once the app first comes to rest after its start, and again whenever it comes to rest after they
    /// were taken or what they were gathered from changed, while `owner` lasts; the figures at the rest after that.
    static void GatherAheadAfterStart(QObject& owner);
    /// The rows are the ones gathered ahead.
    bool RowsGatheredAhead() const { return m_gatheredAhead; }
    Q_INVOKABLE void ChangeFilter(const QString& text);
    Q_INVOKABLE void ClearFilter();
    Q_INVOKABLE void PushCategoryList();
    void CategorySelected(const QVariant& value);
    /// Steps to the previous or the next category, wrapping.
    Q_INVOKABLE void ChangeCategory(bool moveLeft);
    /// A category button's tap.
    Q_INVOKABLE void SelectCategoryButton(int index);

    const std::vector<ExerciseReport*>& Reports() const { return m_exerciseReports; }
    QVariantList ShownReports() const;
    const QStringList& Categories() const { return m_categories; }
    const QString& Category() const { return m_category; }
    /// The place of the current category among the buttons, -1 for none.
    int HighlightedCategory() const { return int(m_categories.indexOf(m_category)); }
    const QString& Filter() const { return m_filter; }
    QString TotalReportsText() const { return m_totalReportsText; }
    bool NoData() const { return m_exerciseReports.empty(); }
    bool OwnEdition() const;
    int ScrollResets() const { return m_scrollResets; }

protected:
    void Awake() override;

private:
    void Refresh();
    void ScrollToTop();

    std::vector<ExerciseReport*> m_exerciseReports;
    QStringList m_categories;
    QString m_category;
    QString m_filter;
    QString m_totalReportsText = "0/0";
    int m_scrollResets = 0;
    bool m_gatheredAhead = false;
    /// What a card's chart view holds until the card's own chart is first whole in view and worked out.
    OrbiskGraph_AreaChart* m_blankChart = new OrbiskGraph_AreaChart(this);
};
