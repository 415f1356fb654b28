#pragma once

#include "model/exercise/BaseExercise.h"
#include "ui/stack/UIState.h"
#include "ui/widgets/scrolling/SwipeMenu.h"

#include <QVariantList>

class CustomExerciseEditor;

/// What a card shows for one kind of exercise: its title, what it is, and the goals it keeps.
struct ExerciseInfoData {
    ExerciseType Type = ExerciseType::NON;
    /// The glyph that stands for the kind.
    QString Icon;
    QString Title;
    QString Description;
    /// The caption over the goals, and the goals by kind ("Sets", "Distance"…) with their captions.
    QString GoalTitle;
    QList<std::pair<QString, QString>> Goals;

    /// The entry of that kind, in the user's units; an empty one for `NON`.
    static ExerciseInfoData Of(ExerciseType type);
};

/// One exercise of the user's own, on a card that edits it in place: its name, icon and goals, and the menu that
/// deletes or copies it. A card without an exercise says that there is none yet.
class CustomExerciseCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasExercise READ HasExercise NOTIFY changed)
    Q_PROPERTY(int type READ Type NOTIFY changed)
    Q_PROPERTY(QString cardTitle READ CardTitle NOTIFY changed)
    Q_PROPERTY(QString typeGlyph READ TypeGlyph NOTIFY changed)
    Q_PROPERTY(QString titleDescription READ TitleDescription NOTIFY changed)
    Q_PROPERTY(QString typeDescription READ TypeDescription NOTIFY changed)
    Q_PROPERTY(QUrl icon READ IconUrl NOTIFY changed)
    Q_PROPERTY(QString goalTitle READ GoalTitle NOTIFY changed)
    /// Each goal as {id, name, value}.
    Q_PROPERTY(QVariantList goals READ Goals NOTIFY changed)
public:
    explicit CustomExerciseCard(CustomExerciseEditor* editor);

    const CustomExercisePtr& CurrentCustomExercise() const { return m_customExercise; }
    /// Shows the exercise; null leaves the card empty.
    void SetExercise(const CustomExercisePtr& exercise, CustomExerciseEditor* editor);
    void Refresh();

    bool HasExercise() const { return m_customExercise != nullptr; }
    int Type() const { return int(m_info.Type); }
    QString CardTitle() const { return m_customExercise ? m_customExercise->DisplayName() : QString(); }
    const QString& TypeGlyph() const { return m_info.Icon; }
    const QString& TitleDescription() const { return m_info.Title; }
    const QString& TypeDescription() const { return m_info.Description; }
    QUrl IconUrl() const;
    const QString& GoalTitle() const { return m_info.GoalTitle; }
    QVariantList Goals() const;

    // Each does nothing on a card without an exercise.
    /// The menu of deleting and copying.
    Q_INVOKABLE void ExerciseEditTapped();
    Q_INVOKABLE void ChangeDisplayName();
    Q_INVOKABLE void ChangeDisplayIcon();
    /// The number dialog of a goal, by the goal's id.
    Q_INVOKABLE void ChangeExerciseValue(const QString& kind);

signals:
    void changed();

private:
    CustomExercisePtr m_customExercise;
    QPointer<CustomExerciseEditor> m_editorParent;
    ExerciseInfoData m_info;
};

/// One exercise as an entry of a list, with an outline while it is the selected one.
class CustomExerciseButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(QUrl icon READ IconUrl NOTIFY changed)
    Q_PROPERTY(bool selected READ Selected NOTIFY changed)
public:
    explicit CustomExerciseButton(CustomExerciseEditor* editor);

    int ButtonIndex = 0;
    const CustomExercisePtr& MyCustomExercise() const { return m_exercise; }
    CustomExerciseEditor* ExerciseEditorParent() const { return m_editor; }

    void SetExercise(const CustomExercisePtr& exercise, int index);
    /// The outline shows only when the index is the entry's own.
    void SetAsSelected(int index);

    QString Name() const { return m_exercise ? m_exercise->DisplayName() : QString(); }
    QUrl IconUrl() const;
    bool Selected() const { return m_selected; }

signals:
    void changed();

private:
    QPointer<CustomExerciseEditor> m_editor;
    CustomExercisePtr m_exercise;
    bool m_selected = false;
};

/// The user's own exercises as a carousel of cards, with the button that makes a new one in the wizard. Every change
/// is saved at once; a deleted exercise is only marked so.
class CustomExerciseEditor : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QQmlListProperty<CustomExerciseCard> cards READ CardList NOTIFY changed)
    Q_PROPERTY(SwipeMenu* carousel MEMBER m_carousel CONSTANT)
    Q_PROPERTY(bool editionSwitches READ EditionSwitches CONSTANT)
public:
    const QList<CustomExerciseCard*>& Cards() const { return m_currentCards; }
    /// The ways out to the other editions, shown only when the scene was opened from one of them.
    bool EditionSwitches() const;
    SwipeMenu* Carousel() const { return m_carousel; }

    /// The exercise whose card's menu was opened last.
    CustomExercisePtr SelectedExercise;
    /// The goal being typed through the screen's own entry; empty when none.
    QString CurrentValueType;
    int CurrentSelectedIndex = 0;
    /// The list entries, when a list shows them.
    QList<CustomExerciseButton*> m_CustomExerciseButtons;

    /// Rebuilds every card, in the order of the names.
    Q_INVOKABLE void RefreshCards();
    /// Opens the wizard for a new exercise.
    Q_INVOKABLE void OpenWizard();
    /// The number dialog of a goal of the selected exercise.
    Q_INVOKABLE void ChangeExerciseValue(const QString& kind);

    /// The card's menu: "Cancel", "Delete Exercise" or "Copy Exercise".
    void ShowEditMenu(const CustomExercisePtr& exercise);
    void EditMenuAnswered(int answer);
    /// Asks, then marks the selected exercise deleted.
    void DeleteSelected();
    void CopySelected();

protected:
    void OnUnsupressed() override;

private:
    QQmlListProperty<CustomExerciseCard> CardList() { return {this, &m_currentCards}; }
    void LoadCards();
    void DeleteAnswered(int answer);
    Routine SaveChanges(CustomExercisePtr exercise);
    Routine SaveCopy(CustomExercisePtr source);

    QList<CustomExerciseCard*> m_currentCards;
    SwipeMenu* m_carousel = new SwipeMenu(this);
    bool m_started = false;
};
