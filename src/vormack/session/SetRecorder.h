#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ExerciseButton;

/// One set of a strength or body-weight row: the repetitions recorded into the performed exercise, and whether they
/// reached the goal.
class SetRecorder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString setText READ SetText NOTIFY changed)
    Q_PROPERTY(QString repsText READ RepsText NOTIFY changed)
    Q_PROPERTY(bool goalMet READ GoalMet NOTIFY changed)
    Q_PROPERTY(bool recorded READ Recorded NOTIFY changed)
    Q_PROPERTY(bool tappable READ Tappable NOTIFY changed)
public:
    SetRecorder(ExerciseButton* parent, int setNumber);

    /// Writes the count into the performed exercise's repetitions, with the row's goal weight; the caller saves.
    void SetDisplayCount(float value);
    float DisplayCount() const { return float(m_count); }
    /// The first tap on an empty set records the goal; later taps ask for the number.
    Q_INVOKABLE void Tap();
    /// The number typed into the repetitions dialog.
    void ValSet(float val);

    ExerciseButton* Parent() const { return m_parent; }
    int SetNumber() const { return m_setNumber; }
    float Goal() const;
    bool GoalMet() const { return Goal() <= float(m_count); }
    bool Recorded() const { return m_count > 0; }
    QString SetText() const { return "Set " + QString::number(m_setNumber + 1); }
    /// The count, or the goal while nothing is recorded.
    QString RepsText() const;
    bool Tappable() const { return m_tappable; }
    void SetTappable(bool tappable);

signals:
    void changed();

private:
    QPointer<ExerciseButton> m_parent;
    int m_setNumber = 0;
    int m_count = 0;
    bool m_tappable = true;
};
