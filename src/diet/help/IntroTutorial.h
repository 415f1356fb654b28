#pragma once

#include "ui/stack/UIState.h"
#include "ui/widgets/scrolling/SwipeMenu.h"

/// The illustrated pages that explain the app: once before the first sign-in, and on request from the help menu.
class IntroTutorial : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(SwipeMenu* pages MEMBER m_pages CONSTANT)
    Q_PROPERTY(int triedFood MEMBER m_triedFood NOTIFY changed)
    Q_PROPERTY(QString triedText MEMBER m_triedText NOTIFY changed)
    Q_PROPERTY(QStringList portionOptions READ PortionOptions CONSTANT)
    Q_PROPERTY(int portion MEMBER m_portion NOTIFY changed)
    Q_PROPERTY(QString portionMarkup READ PortionMarkup NOTIFY changed)
    Q_PROPERTY(QVariantList dayExample READ DayExample CONSTANT)
public:
    // The diet pages' examples: nothing done on them is logged.
    /// The person tapped the edition's example food at `index`, which has `calories` a serving.
    Q_INVOKABLE void TryFood(int index, const QString& name, int calories);
    /// The amounts that the portion page offers, and the one chosen.
    static QStringList PortionOptions();
    Q_INVOKABLE void ChoosePortion(int index);
    /// The chosen amount of the example egg, with its calories.
    QString PortionMarkup() const;
    /// A day log's meals: each [meal, amount and food, picture, calories].
    static QVariantList DayExample();

    /// An example exercise, for a tutorial that lets the person try entering one.
    struct Example {
        QString Time;
        QString Distance;
        QString Intensity;
    };

    Example Values;
    /// `Values` with their units, as of the last `GetSetExampleValues`.
    Example Summary;
    bool IncrementPanelShown = false;

    Q_INVOKABLE void ToogleIncrementPanel() { Set(IncrementPanelShown, !IncrementPanelShown); }
    Q_INVOKABLE void GetSetExampleValues();

    Q_INVOKABLE void CancelTutorial();
    /// Goes to the home screen; in the start scene it only closes, so that the start-up goes on.
    Q_INVOKABLE void TutorialEnded();

protected:
    void Start() override;

private:
    bool IsInStartScene() const;

    SwipeMenu* m_pages = new SwipeMenu(this);
    int m_triedFood = -1;
    QString m_triedText = "Try one!";
    int m_portion = 1;
};
