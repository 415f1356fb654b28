#pragma once

#include "ui/stack/UIState.h"

/// The wizard's questions about units, body and birth date. Each answer is stored on the user as soon as it is given.
class BodyQuestions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool metric READ IsMetric NOTIFY changed)
    Q_PROPERTY(QString heightText READ HeightText NOTIFY changed)
    Q_PROPERTY(QString currentWeightText READ CurrentWeightText NOTIFY changed)
    Q_PROPERTY(QString goalWeightText READ GoalWeightText NOTIFY changed)
    Q_PROPERTY(QString birthDateText READ BirthDateText NOTIFY changed)
    Q_PROPERTY(bool complete READ IsComplete NOTIFY changed)
public:
    /// The dialogs open over this screen.
    explicit BodyQuestions(UIState* screen);

    bool IsMetric() const;
    QString HeightText() const;
    QString CurrentWeightText() const;
    QString GoalWeightText() const;
    QString BirthDateText() const;
    /// There is a goal weight; everything else has a default.
    bool IsComplete() const;

    Q_INVOKABLE void SetMetric(bool metric);
    /// Switches to the other units.
    Q_INVOKABLE void ToggleMetric() { SetMetric(!IsMetric()); }
    Q_INVOKABLE void ChangeHeight();
    Q_INVOKABLE void ChangeCurrentWeight();
    Q_INVOKABLE void ChangeGoalWeight();
    /// Asks for the month, then for the year.
    Q_INVOKABLE void ChangeBirthDate();

signals:
    void changed();

private:
    void AskWeight(const QString& title, const QString& message, float pounds, bool integer,
                   std::function<void(float pounds)> store);
    void AskBirthYear();

    UIState* m_screen;
};
