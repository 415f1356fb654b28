#pragma once

#include "ui/stack/UIState.h"
#include "ui/widgets/scrolling/SwipeMenu.h"

#include <QQmlListProperty>

/// A set tile of the tutorial, which shows how sets are counted without recording any: each tap takes a rep off, and
/// below none it jumps to twice the goal. A tile that reaches its goal is marked done.
class TutorialSetTapper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int setNumber MEMBER SetNumber CONSTANT)
    Q_PROPERTY(float goal MEMBER Goal CONSTANT)
    Q_PROPERTY(QString label READ Label NOTIFY changed)
    Q_PROPERTY(bool goalMet READ GoalMet NOTIFY changed)
public:
    /// The label's starting text gives the goal, and the count; one that is not a number gives 0.
    TutorialSetTapper(QObject* parent, int setNumber, const QString& label);

    float Goal = 0;
    int SetNumber = 0;

    float DisplayCount() const { return m_count; }
    void SetDisplayCount(float count);
    QString Label() const { return m_label; }
    bool GoalMet() const { return Goal <= m_count; }

    Q_INVOKABLE void Tap();

signals:
    void changed();

private:
    float m_count = 3;
    QString m_label;
};

/// The exercise edition's tutorial: a few illustrated pages, shown on the first run and from the help screen.
class VormackTutorial : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(SwipeMenu* pages MEMBER m_pages CONSTANT)
    Q_PROPERTY(QQmlListProperty<TutorialSetTapper> sets READ SetList CONSTANT)
public:
    /// The goal of the example sets.
    static inline const QString ExampleGoal = QStringLiteral("10");
    static constexpr int ExampleSets = 3;

    VormackTutorial();

    const QList<TutorialSetTapper*>& Sets() const { return m_sets; }
    QQmlListProperty<TutorialSetTapper> SetList() { return {this, &m_sets}; }

    Q_INVOKABLE void CancelTutorial();
    /// Goes to the home screen.
    Q_INVOKABLE void TutorialEnded();

    /// The back key cannot leave the tutorial: it ends by its own buttons.
    bool HandleBackKey() override { return true; }

private:
    SwipeMenu* m_pages = new SwipeMenu(this);
    QList<TutorialSetTapper*> m_sets;
};
