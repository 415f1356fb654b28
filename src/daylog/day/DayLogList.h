#pragma once

#include "daylog/day/DayLogRow.h"
#include "daylog/day/EatenFoodCategory.h"
#include "model/diary/DayLog.h"

#include <QAbstractListModel>
#include <QSet>

/// A day as one flat list: burned calories and fasted hours, the four sections with their entries, then the water.
class DayLogList : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QAbstractListModel::QAbstractListModel;

    /// The log is the user's current one. Rows that stay are kept, so the view does not jump.
    void Show(const DayLogPtr& log);
    /// Folds or unfolds the section or meal of that row.
    void ToggleExpansion(const DayLogRow& row);

    const std::vector<DayLogRow>& Rows() const { return m_rows; }
    const std::vector<EatenFoodCategory>& Sections() const { return m_sections; }
    /// The `DayLogBar`s of the whole day.
    const QVariantList& SummaryBars() const { return m_summaryBars; }
    /// No food, water, fast or exercise.
    bool IsBlank() const { return m_blank; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    /// The `DayLogRow` under `RowRole`, and nothing under any other role.
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{RowRole, "row"}}; }

private:
    static constexpr int RowRole = Qt::UserRole;
    using Card = std::vector<DayLogRow>;

    Card Notices() const;
    Card Section(const EatenFoodCategory& section, const QVariantList& bars) const;
    Card Water() const;
    bool IsExpanded(const EatenMeal& meal) const;
    void Replace(std::vector<DayLogRow> rows);

    DayLogPtr m_log;
    std::vector<EatenFoodCategory> m_sections;
    std::vector<DayLogRow> m_rows;
    QVariantList m_summaryBars;
    bool m_blank = true;
    QSet<QString> m_foldedSections;
    /// The meals that were folded along with their section, whatever their entries say.
    QSet<QString> m_foldedMeals;
};
