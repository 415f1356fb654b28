#pragma once

#include "engine/Routine.h"
#include "model/exercise/ExerciseLog.h"
#include "ui/stack/UIState.h"
#include "ui/widgets/AlphabetBarController.h"
#include "vormack/picker/ExerciseReceiver.h"
#include "vormack/picker/ExerciseSelector.h"

#include <QPointer>
#include <map>
#include <memory>

/// Chooses exercises of the library and of the user's own, by category, letter and text, for the running session or
/// for the plan being edited.
class ExercisePickerWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ExerciseRowModel* rows READ Rows CONSTANT)
    Q_PROPERTY(AlphabetBarController* letters READ Letters CONSTANT)
    Q_PROPERTY(QStringList categories READ Categories NOTIFY changed)
    Q_PROPERTY(QString category READ Category NOTIFY changed)
    Q_PROPERTY(int highlightedCategory READ HighlightedCategory NOTIFY changed)
    Q_PROPERTY(QString filter READ Filter NOTIFY changed)
    Q_PROPERTY(QString filterText READ FilterText NOTIFY changed)
    Q_PROPERTY(int selectedCount READ SelectedCount NOTIFY changed)
    Q_PROPERTY(QString bubbleLetter READ BubbleLetter NOTIFY changed)
    Q_PROPERTY(bool bubbleShown READ BubbleShown NOTIFY changed)
    Q_PROPERTY(bool autocorrect READ UsesAutocorrect NOTIFY changed)
    Q_PROPERTY(int columns READ Columns WRITE SetColumns NOTIFY changed)
    Q_PROPERTY(QString destination READ Destination NOTIFY changed)
public:
    static inline const QString Alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    static inline const QString AllCategories = QStringLiteral("All Categories");
    static inline const QString Basics = QStringLiteral("The Basics");
    static inline const QString UsedKey = QStringLiteral("HasUsedExercisePicker");
    /// The longest the picker waits for the backend before it closes.
    static constexpr double BreakOutSeconds = 5;

    ExercisePickerWindow();
    ~ExercisePickerWindow() override;

    /// Where the chosen exercises go: to this editor, kept while its owner lives; none sends them to the session.
    void SetChangeEditor(ExerciseReceiver* editor, QObject* owner);
    ExerciseReceiver* ChangeEditor() const { return m_editorOwner ? m_changeEditor : nullptr; }

    /// The filter input's text changed.
    Q_INVOKABLE void ChangeFilter(const QString& text);
    Q_INVOKABLE void ClearFilter();
    Q_INVOKABLE void PushCategoryList();
    void CategorySelected(const QVariant& value);
    /// Steps to the previous or the next category, wrapping.
    Q_INVOKABLE void ChangeCategory(bool moveLeft);
    /// A category button's tap.
    Q_INVOKABLE void SelectCategoryButton(int index);
    Q_INVOKABLE void Callback(const QString& value);
    /// Jumps to the first shown exercise of the letter; one without any hides the bubble.
    Q_INVOKABLE void SetAlphabeticalButtonShown(const QString& letter);
    Q_INVOKABLE void SaveAndClose();
    void Refresh();
    /// A tap on a shown row.
    Q_INVOKABLE void Tapped(int index);
    /// The row's info button.
    Q_INVOKABLE void ShowDescription(int index);
    /// The list moved: its vertical position (1 top, 0 bottom) and the first row it shows.
    Q_INVOKABLE void ReportScroll(double position, int firstRow);

    /// A filter match, with jogging and running as one word family.
    static bool MatchesFilter(const QString& filter, const QString& name);
    /// The category before or after the current one, wrapping; the first for one not in the list.
    static QString StepCategory(const QStringList& categories, const QString& current, bool moveLeft);

    ExerciseRowModel* Rows() const { return m_rows; }
    AlphabetBarController* Letters() const { return m_letters; }
    const std::vector<std::unique_ptr<ExerciseSelector>>& Buttons() const { return m_buttons; }
    const QStringList& Categories() const { return m_categories; }
    const QString& Category() const { return m_category; }
    int HighlightedCategory() const { return m_highlighted; }
    const QString& Filter() const { return m_filter; }
    const QString& FilterText() const { return m_filterText; }
    int SelectedCount() const;
    QString BubbleLetter() const { return m_bubbleLetter; }
    bool BubbleShown() const { return m_bubbleShown; }
    bool UsesAutocorrect() const;
    int Columns() const { return m_columns; }
    void SetColumns(int columns);
    QString Destination() const;
    /// The first shown row of the letter, or null.
    ExerciseSelector* LetterRow(QChar letter) const;
    /// The list's vertical position that the last jump asked for: 1 is the top, 0 the bottom.
    double ScrollPosition() const { return m_scrollPosition; }
    bool AlphabetScrollActive() const { return m_alphabetScrollActive; }
    const ExerciseLogPtr& SessionAtStart() const { return m_exerciseLog; }
    bool Finished() const { return m_finished; }

signals:
    /// The view moves the list to this position, 1 being the top.
    void scrollRequested(double position);
    /// The list reported a new position.
    void scrollMoved();

protected:
    void Awake() override;
    void Start() override;
    void OnUnsupressed() override;

private:
    void MakeRows();
    void MakeCategories();
    void HighlightCategory();
    void ScrollToTop();
    void ScrollToLetter(QChar letter);
    void ShowRows();
    std::vector<BaseExercisePtr> ChosenExercises() const;
    static ExerciseBlueprintPtr NewBlueprint(const BaseExercise& exercise);

    Routine HoldAlphabetReset();
    Routine AddExercisesToExerciseLog(ExerciseLogPtr session, std::vector<BaseExercisePtr> chosen);
    Routine AddExercisesToVormackEditorWindow(std::vector<BaseExercisePtr> chosen);
    Routine BreakOut(double seconds);
    void DoFinish();

    ExerciseRowModel* m_rows = nullptr;
    AlphabetBarController* m_letters = nullptr;
    std::vector<std::unique_ptr<ExerciseSelector>> m_buttons;
    std::map<QChar, ExerciseSelector*> m_alphabetRects;
    QStringList m_categories;
    QString m_category;
    QString m_filter;
    QString m_filterText;
    int m_highlighted = -1;
    VormackBlueprintPtr m_vormack;
    ExerciseLogPtr m_exerciseLog;
    ExerciseReceiver* m_changeEditor = nullptr;
    QPointer<QObject> m_editorOwner;
    double m_scrollPosition = 1;
    double m_reportedPosition = 1;
    double m_movedToAlphabetScrollPosY = 1;
    Routine m_alphaResetCoroutine;
    bool m_alphabetScrollActive = false;
    QString m_bubbleLetter;
    bool m_bubbleShown = false;
    int m_columns = 1;
    int m_failedRegistrations = 0;
    bool m_started = false;
    bool m_saving = false;
    bool m_finished = false;
};
