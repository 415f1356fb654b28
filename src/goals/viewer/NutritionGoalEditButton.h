#pragma once

#include "charts/OrbiskGraph_PieChart.h"
#include "model/diary/NutritionGoal.h"

#include <QObject>
#include <QtQml/qqml.h>

class NutritionGoalViewerWindow;

/// One goal of the goal list: its name, calories and grams, the grams' pie, and the weekdays on which it applies.
class NutritionGoalEditButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the goal list")
    Q_PROPERTY(QString displayName READ DisplayName NOTIFY changed)
    Q_PROPERTY(QString caloriesText READ CaloriesText NOTIFY changed)
    Q_PROPERTY(QString macroText READ MacroText NOTIFY changed)
    Q_PROPERTY(QStringList macroGoalTexts READ MacroGoalTexts NOTIFY changed)
    Q_PROPERTY(QStringList dayStates READ DayStates NOTIFY changed)
    Q_PROPERTY(OrbiskGraph_PieChart* pieChart READ PieChart CONSTANT)
public:
    /// The nutrients' colours, which the legend dots beside the pie take too.
    static const QColor CarbColor, FatColor, ProteinColor;

    NutritionGoalEditButton(NutritionGoalViewerWindow* viewer, QObject* parent);

    /// Shows the goal; without one, logs a programming error and shows nothing.
    void Setup(const NutritionGoalPtr& goal);
    const NutritionGoalPtr& Goal() const { return m_goal; }
    /// Redraws the row from its goal.
    void Refresh();

    const QString& DisplayName() const { return m_displayName; }
    const QString& CaloriesText() const { return m_caloriesText; }
    const QString& MacroText() const { return m_macroText; }
    /// Carbs, fat and protein: whole grams, or "--" when the goal has none.
    const QStringList& MacroGoalTexts() const { return m_macroGoalTexts; }
    /// "active", "inactive" or "conflict", Sunday first.
    const QStringList& DayStates() const { return m_dayStates; }
    OrbiskGraph_PieChart* PieChart() const { return m_pie; }

    /// Sunday is 0: the goal applies that day, or no longer. Stored at once; every goal list rebuilds.
    Q_INVOKABLE void DayToggle(int day);
    Q_INVOKABLE void EditButtonTapped();
    /// Deletes the goal, unless it is the last one.
    Q_INVOKABLE void Delete();

signals:
    void changed();

private:
    void SetUpTressinChart(float carbs, float fat, float protein);

    QPointer<NutritionGoalViewerWindow> m_viewer;
    NutritionGoalPtr m_goal;
    OrbiskGraph_PieChart* m_pie;
    QString m_displayName;
    QString m_caloriesText;
    QString m_macroText;
    QStringList m_macroGoalTexts;
    QStringList m_dayStates;
};
