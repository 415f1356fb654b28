/*
 * Lists the exercises as selectable rows, narrows them by category or text, and turns the selected
 * ones into blueprints for a plan editor or the running session. Start builds the rows and
 * categories once; after that, changes of category or filter go through Refresh, which sets each
 * row's Visible flag, finds the first row of each letter and hands the rows to the model. Letter
 * jumps and scroll reports share the bubble, and HoldAlphabetReset decides when scrolling may
 * change it again. SaveAndClose starts a saving routine and a timeout, and both end in DoFinish.
 */
#include "vormack/picker/ExercisePickerWindow.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/services/SaveSystem.h"
#include "base/Log.h"
#include "engine/Waits.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/ListSelectionPopup.h"
#include "ui/stack/UIManager.h"
#include "ui/widgets/AlphabetBarController.h"
#include "vormack/navigation/VormackToolbar.h"

namespace {

/// Jogging and running as one word family: when the filter holds the first text, a name holding the second matches.
const std::pair<const char*, const char*> WordFamily[] = {
    {"jo", " run"},        {"jog", " run"},        {"jogg", " runn"},      {"joggi", " runni"},
    {"joggin", " runnin"}, {"jogging", "running"}, {"run", "jog"},         {"runn", " jogg"},
    {"runni", " joggi"},   {"runnin", " joggin"},  {"running", "jogging"},
};

// Lets case and hyphens make no difference: "Push-Up" and "push up" both become "push up".
QString Folded(const QString& text)
{
    return text.toLower().replace('-', ' ');
}

constexpr double AlphabetHoldSeconds = 0.35;

} // namespace

ExercisePickerWindow::ExercisePickerWindow()
    : m_rows(new ExerciseRowModel(this))
    , m_letters(new AlphabetBarController(this))
{
    // A press on the letter bar takes the same path as a call from the view, so the jump, the
    // bubble and the hold stay together.
    connect(m_letters, &AlphabetBarController::letterPressed, this,
            [this](QChar letter) { SetAlphabeticalButtonShown(QString(letter)); });
}

ExercisePickerWindow::~ExercisePickerWindow() = default;

void ExercisePickerWindow::SetChangeEditor(ExerciseReceiver* editor, QObject* owner)
{
    // An editor without an owner is dropped, since nothing could then tell when it is gone. Once
    // the owner is destroyed the QPointer turns null and ChangeEditor returns null, even though
    // the raw pointer is still stored.
    m_changeEditor = owner ? editor : nullptr;
    m_editorOwner = m_changeEditor ? owner : nullptr;
    emit changed();
}

bool ExercisePickerWindow::MatchesFilter(const QString& filter, const QString& name)
{
    const QString f = Folded(filter);
    const QString n = Folded(name);
    // An empty filter matches here, because every string contains the empty one.
    if (n.contains(f))
        return true;
    // The word family is tried only after the plain match fails. The filter "jogging" finds
    // "Treadmill Running" because the filter holds "jo" and the folded name holds " run"; the
    // filter "run" finds "Jogging" through "jog".
    return std::ranges::any_of(WordFamily, [&](const auto& rule) {
        return f.contains(QLatin1String(rule.first)) && n.contains(QLatin1String(rule.second));
    });
}

QString ExercisePickerWindow::StepCategory(const QStringList& categories, const QString& current, bool moveLeft)
{
    const int place = int(categories.indexOf(current));
    const int last = int(categories.size()) - 1;
    // Covers an empty list too: nothing is found, and value(0) gives an empty string where at(0)
    // would be out of range.
    if (place < 0)
        return categories.value(0);
    if (moveLeft)
        return categories.at(place == 0 ? last : place - 1);
    // With three categories, a step right from place 2 goes to 0, and a step left from 0 goes to
    // 2.
    return categories.at(place == last ? 0 : place + 1);
}

void ExercisePickerWindow::Awake()
{
    UIState::Awake();
    // These 26 letters are the map's only keys. Refresh and LetterRow look letters up with find
    // and never add one, so a name that starts with a digit gets no entry.
    for (QChar letter : Alphabet)
        m_alphabetRects[letter] = nullptr;
    m_alphaResetCoroutine = HoldAlphabetReset();
}

void ExercisePickerWindow::Start()
{
    UIState::Start();
    const LocalUser* user = LocalUser::Instance;
    m_exerciseLog = user && user->CurrentExerciseLog ? user->CurrentExerciseLog() : nullptr;
    m_vormack = user ? user->CurrentVormack : nullptr;
    // The plan must be read before this call, because each row is built with it. The rows and the
    // categories must both exist before the highlight and Refresh below.
    MakeRows();
    MakeCategories();
    m_category = Basics;
    m_started = true;
    HighlightCategory();
    Refresh();
    // The hint is shown once: the key is stored right after, and it is stored even when there is
    // no manager to show the message.
    if (!SaveSystem::GetBool(UsedKey, false)) {
        if (UIManager* manager = Manager())
            manager->ShowMessage("Selecting exercises here adds them in your current Vormack.", "OK", "Tutorial");
        SaveSystem::SetBool(UsedKey, true);
    }
    emit changed();
}

void ExercisePickerWindow::OnUnsupressed()
{
    UIState::OnUnsupressed();
    // The plan may have changed while another screen was on top, so it is read again;
    // m_exerciseLog stays the session found in Start. Before Start has run there are no rows to
    // refresh.
    m_vormack = LocalUser::Instance ? LocalUser::Instance->CurrentVormack : nullptr;
    if (m_started)
        Refresh();
}

void ExercisePickerWindow::MakeRows()
{
    // Destroys the rows that m_alphabetRects and the row model may point to, so a Refresh has to
    // follow before either is used.
    m_buttons.clear();
    if (!ExerciseDatabase::Instance)
        return;
    for (const BaseExercisePtr& exercise : ExerciseDatabase::Instance->Exercises()) {
        if (!exercise)
            continue;
        // Custom exercises marked as deleted are still in the database's list, so they are left
        // out here.
        if (const auto custom = std::dynamic_pointer_cast<CustomExercise>(exercise); custom && custom->IsDeleted())
            continue;
        m_buttons.push_back(std::make_unique<ExerciseSelector>(exercise, m_vormack));
    }
}

void ExercisePickerWindow::MakeCategories()
{
    m_categories = ExerciseDatabase::Instance ? ExerciseDatabase::Instance->Categories : QStringList();
    // The two fixed entries go in ahead of the clean-up: removeDuplicates keeps the first of equal
    // texts, so they hold places 0 and 1 even if the database lists the same names.
    m_categories.insert(0, AllCategories);
    m_categories.insert(1, Basics);
    m_categories.removeAll(QString());
    m_categories.removeDuplicates();
}

void ExercisePickerWindow::HighlightCategory()
{
    // Gives -1, no highlight, when the category is not in the list, which Callback can bring about
    // because it takes any text.
    Set(m_highlighted, int(m_categories.indexOf(m_category)));
}

void ExercisePickerWindow::ChangeFilter(const QString& text)
{
    m_filterText = text;
    m_filter = text.toLower();
    Refresh();
    emit changed();
}

void ExercisePickerWindow::ClearFilter()
{
    ChangeFilter({});
}

void ExercisePickerWindow::PushCategoryList()
{
    UIManager* manager = Manager();
    if (!manager)
        return;
    ListSelectionPopup* list = manager->PushListSelectionPopup("Select Exercise Category");
    if (!list)
        return;
    for (const QString& category : m_categories)
        list->AddData(category, category, category == m_category);
    // The callback is given this window as its context along with the lambda that uses it.
    list->OnSelectedCallback = {this, [this](const QVariant& value) { CategorySelected(value); }};
}

void ExercisePickerWindow::CategorySelected(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return;
    m_category = value.toString();
    // One step left and one step right come back to the chosen category, with the highlight,
    // Refresh and scroll to the top done on the way. A choice at place 3 goes to 2 and then to 3;
    // one at 0 goes to the last place and back to 0.
    ChangeCategory(false);
    ChangeCategory(true);
}

void ExercisePickerWindow::ChangeCategory(bool moveLeft)
{
    if (m_categories.isEmpty())
        return;
    m_category = StepCategory(m_categories, m_category, moveLeft);
    HighlightCategory();
    Refresh();
    ScrollToTop();
    emit changed();
}

void ExercisePickerWindow::SelectCategoryButton(int index)
{
    if (index < 0 || index >= m_categories.size())
        return;
    m_category = m_categories.at(index);
    Refresh();
    ScrollToTop();
    HighlightCategory();
    emit changed();
}

void ExercisePickerWindow::Callback(const QString& value)
{
    m_category = value;
    Refresh();
    HighlightCategory();
    emit changed();
}

void ExercisePickerWindow::Refresh()
{
    Log::Error(Log::Ui, "Category is now: " + m_category);
    // The old first rows may be hidden under the new category or filter, so the letters start
    // empty and are found again below.
    for (auto& [letter, row] : m_alphabetRects)
        row = nullptr;
    for (const auto& button : m_buttons) {
        const BaseExercise* exercise = button->MyExercise.get();
        // The order of the cases matters. A filter text overrides the category and searches all
        // rows, so a search under "The Basics" also finds exercises outside it. An empty category
        // with no filter leaves the rows as they were.
        if (m_category == AllCategories && m_filter.isEmpty())
            button->Visible = true;
        else if (!m_filter.isEmpty())
            button->Visible = MatchesFilter(m_filter, exercise->DisplayName());
        else if (m_category == Basics)
            button->Visible = exercise->BasicExercise() || button->Selected;
        else if (m_category == u"Custom")
            button->Visible = dynamic_cast<const CustomExercise*>(exercise) != nullptr;
        else if (!m_category.isEmpty())
            button->Visible =
                exercise->Category() == m_category || (m_category == u"bodyweight" && exercise->UsesBodyWeight());
    }
    QString available;
    for (const auto& button : m_buttons) {
        const QString name = button->Name();
        if (!button->Visible || name.isEmpty())
            continue;
        // The first visible row of a letter takes the entry and later ones find it filled. With
        // "Bench Press" before "Bicep Curl", B points to the former and is listed once as
        // available.
        const QChar letter = name.at(0).toUpper();
        auto entry = m_alphabetRects.find(letter);
        if (entry != m_alphabetRects.end() && !entry->second) {
            entry->second = button.get();
            available.append(letter);
        }
    }
    m_letters->SetAvailableLetters(available);
    ShowRows();
    // "0" is not a key of the letter map, so this call only hides the bubble and leaves the list
    // where it is.
    SetAlphabeticalButtonShown("0");
}

void ExercisePickerWindow::ShowRows()
{
    std::vector<ExerciseSelector*> rows;
    rows.reserve(m_buttons.size());
    // Hidden rows are passed along too; their Visible flags must be set before this point, as
    // Refresh does.
    for (const auto& button : m_buttons)
        rows.push_back(button.get());
    m_rows->Show(rows);
    emit changed();
}

ExerciseSelector* ExercisePickerWindow::LetterRow(QChar letter) const
{
    const auto entry = m_alphabetRects.find(letter);
    return entry == m_alphabetRects.end() ? nullptr : entry->second;
}

void ExercisePickerWindow::SetAlphabeticalButtonShown(const QString& letter)
{
    const QChar first = letter.isEmpty() ? QChar() : letter.at(0);
    int index = -1;
    // An empty text gives a null character, which has no row, so it hides the bubble just as a
    // letter without exercises does.
    if (LetterRow(first)) {
        ScrollToLetter(first);
        index = int(Alphabet.indexOf(first));
    }
    if (index < 0) {
        Set(m_bubbleShown, false);
        return;
    }
    m_alphabetScrollActive = false;
    // The earlier hold must end first, or it could set m_alphabetScrollActive again while this
    // jump is still moving the list.
    m_alphaResetCoroutine.Stop();
    m_alphaResetCoroutine = HoldAlphabetReset();
    m_letters->UpdateSelection(index);
    Set(m_bubbleLetter, QString(first));
    Set(m_bubbleShown, true);
}

void ExercisePickerWindow::ScrollToLetter(QChar letter)
{
    // Counts the shown rows up to and including the letter's first one.
    const int shown = m_rows->Count();
    int counted = shown;
    for (int row = 0; row < shown; ++row) {
        if (m_rows->At(row)->Name().startsWith(letter)) {
            counted = row + 1;
            break;
        }
    }
    Log::Error(Log::Ui, QString::number(counted));
    // At least one column, so the divisions below never divide by zero. The line count rounds up:
    // 7 rows in 3 columns give (7 + 2) / 3 = 3 lines.
    const int perLine = std::max(1, m_columns);
    const int lines = (shown + perLine - 1) / perLine;
    // With one line there is nowhere to go: the list stays at its top.
    m_scrollPosition = lines > 1 ? 1.0 - double(counted / perLine) / double(lines - 1) : 1.0;
    // The formula can fall below zero: with 10 rows in one column and 10 counted, it gives 1 - 10
    // / 9, which becomes 0, the bottom.
    m_scrollPosition = std::clamp(m_scrollPosition, 0.0, 1.0);
    m_reportedPosition = m_scrollPosition;
    emit scrollRequested(m_scrollPosition);
}

void ExercisePickerWindow::ScrollToTop()
{
    m_scrollPosition = 1;
    m_reportedPosition = 1;
    emit scrollRequested(1);
}

void ExercisePickerWindow::ReportScroll(double position, int firstRow)
{
    // Stored before the signal goes out, because HoldAlphabetReset compares this value when
    // scrollMoved arrives.
    m_reportedPosition = position;
    emit scrollMoved();
    if (!m_alphabetScrollActive)
        return;
    // The last letter, in alphabet order, whose first row has reached the top of the list.
    int found = -1;
    for (int index = 0; index < Alphabet.size(); ++index) {
        const ExerciseSelector* row = LetterRow(Alphabet.at(index));
        // Letters without a visible row are passed over. With A at row 0, B at 9 and C at 15, a
        // list whose first row is 12 selects B.
        const int place = row ? m_rows->IndexOf(row) : -1;
        if (place >= 0 && place <= firstRow)
            found = index;
    }
    if (found < 0)
        return;
    m_letters->UpdateSelection(found);
    Set(m_bubbleLetter, QString(Alphabet.at(found)));
    Set(m_bubbleShown, true);
}

Routine ExercisePickerWindow::HoldAlphabetReset()
{
    co_await Seconds(AlphabetHoldSeconds);
    // The position is taken only after the pause, so movement caused by the jump itself within
    // that time does not count as scrolling. The bubble then keeps the chosen letter until a
    // report differs from this position.
    m_movedToAlphabetScrollPosY = m_reportedPosition;
    co_await Until(this, &ExercisePickerWindow::scrollMoved,
                   [this] { return m_reportedPosition != m_movedToAlphabetScrollPosY; });
    m_alphabetScrollActive = true;
}

void ExercisePickerWindow::Tapped(int index)
{
    ExerciseSelector* row = m_rows->At(index);
    if (!row)
        return;
    row->Tapped();
    m_rows->RowChanged(index);
    // The selected count is worked out from the rows at each read, so the view must be told to
    // read it again.
    emit changed();
}

void ExercisePickerWindow::ShowDescription(int index)
{
    const ExerciseSelector* row = m_rows->At(index);
    if (row && VormackToolbar::Instance)
        VormackToolbar::Instance->ShowExerciseDescription(row->MyExercise);
}

int ExercisePickerWindow::SelectedCount() const
{
    // Counts all rows, including those hidden by the category or filter, to agree with what
    // ChosenExercises saves.
    return int(std::ranges::count_if(m_buttons, [](const auto& button) { return button->Selected; }));
}

bool ExercisePickerWindow::UsesAutocorrect() const
{
    return LocalUser::Instance && LocalUser::Instance->UseAutocorrectOnInput();
}

void ExercisePickerWindow::SetColumns(int columns)
{
    Set(m_columns, std::max(1, columns));
}

QString ExercisePickerWindow::Destination() const
{
    // Tests the editor before the session, in the same order as SaveAndClose, so the label names
    // the place the exercises will go to.
    if (ChangeEditor())
        return "Add to plan";
    if (m_exerciseLog)
        return "Add to session";
    return "Add";
}

std::vector<BaseExercisePtr> ExercisePickerWindow::ChosenExercises() const
{
    // The result follows the order of the rows, not the order of the taps, and that order carries
    // over to the entries made from it.
    std::vector<BaseExercisePtr> chosen;
    for (const auto& button : m_buttons) {
        if (button->Selected && button->MyExercise)
            chosen.push_back(button->MyExercise);
    }
    return chosen;
}

ExerciseBlueprintPtr ExercisePickerWindow::NewBlueprint(const BaseExercise& exercise)
{
    // A custom exercise hands over its own stored goals; the blueprint's constructor reads them through the class.
    auto blueprint = std::make_shared<ExerciseBlueprint>(exercise);
    blueprint->SetMyBaseExerciseID(exercise.UniqueID());
    return blueprint;
}

void ExercisePickerWindow::SaveAndClose()
{
    // m_saving is never cleared, so a second tap cannot add the exercises twice.
    if (m_saving)
        return;
    std::vector<BaseExercisePtr> chosen = ChosenExercises();
    if (chosen.empty())
        return;
    m_saving = true;
    LoadingMessage = "Saving your exercises...";
    SetIsLoading(true);
    // The editor that opened the picker takes the choice; only without one does the running session.
    if (ChangeEditor())
        AddExercisesToVormackEditorWindow(std::move(chosen));
    else if (m_exerciseLog)
        AddExercisesToExerciseLog(m_exerciseLog, std::move(chosen));
    else {
        Log::Error(Log::Ui, "ERROR: the exercise picker has neither a plan editor nor a session to add to");
        DoFinish();
        return;
    }
    // Runs beside the saving routine and closes the picker after five seconds if that routine has
    // not finished by then.
    BreakOut(BreakOutSeconds);
}

// The parameters are taken by value because the routine outlives the call that starts it:
// references to the caller's variables would dangle after the first wait.
Routine ExercisePickerWindow::AddExercisesToExerciseLog(ExerciseLogPtr session, std::vector<BaseExercisePtr> chosen)
{
    co_await NextFrameSoon();
    session->NewExerciseBlueprints.clear();
    session->NewExerciseInstances.clear();
    // Read before anything is added, so new entries are numbered after the old ones: with 4
    // present, three chosen exercises get 4, 5 and 6.
    const int existing = int(session->ExerciseInstanceIDs().size());
    ExerciseDatabase* database = ExerciseDatabase::Instance;
    for (size_t place = 0; place < chosen.size(); ++place) {
        ExerciseBlueprintPtr blueprint = NewBlueprint(*chosen[place]);
        blueprint->SetExerciseOrderIndex(int(place) + existing);
        blueprint->SetDirty(true);
        if (database)
            database->AddObject(blueprint);
        session->NewExerciseBlueprints.push_back(blueprint);
    }
    // The instances are built from finished blueprints, so this loop runs after the one that sets
    // their order index and adds them to the database.
    for (const ExerciseBlueprintPtr& blueprint : session->NewExerciseBlueprints) {
        auto instance = std::make_shared<ExerciseInstance>(*blueprint);
        instance->SetDirty(true);
        // UpdateInstanceIDs hands it to the database.
        session->NewExerciseInstances.push_back(instance);
    }
    co_await NextFrameSoon();
    session->UpdateInstanceIDs();
    co_await NextFrameSoon();
    session->SetDirty(true);
    co_await NextFrameSoon();
    DoFinish();
}

Routine ExercisePickerWindow::AddExercisesToVormackEditorWindow(std::vector<BaseExercisePtr> chosen)
{
    co_await NextFrameSoon();
    // Every entry reaches the editor before any wait, so a slow backend loses none of them.
    std::vector<ExerciseBlueprintPtr> made;
    for (const BaseExercisePtr& exercise : chosen) {
        // Asked again for each exercise, so the loop stops as soon as the editor's owner is gone.
        ExerciseReceiver* editor = ChangeEditor();
        if (!editor)
            break;
        ExerciseBlueprintPtr blueprint = NewBlueprint(*exercise);
        blueprint->SetDirty(true);
        editor->AddToCurrentExercises(blueprint);
        made.push_back(blueprint);
    }
    if (ConnectionMonitor::IsOnline()) {
        // Reset before the first Register call, because the callbacks count up from here and the
        // wait below relies on the sum.
        m_failedRegistrations = 0;
        for (const ExerciseBlueprintPtr& blueprint : made) {
            blueprint->Register({this, [this](RecordPtr, bool registrationFailed) {
                                     if (registrationFailed)
                                         ++m_failedRegistrations;
                                 }});
        }
        // A failed registration leaves the entry dirty, for the record layer to send later.
        co_await Until(
            [this, &made] {
                // Failures count as answers, so one of them does not hold up the wait: of 3
                // entries, 2 registered and 1 failed make 3. With no entries the condition holds
                // at once.
                const auto registered = std::ranges::count_if(made, [](const auto& b) { return b->Registered(); });
                return int(registered) + m_failedRegistrations >= int(made.size());
            },
            BreakOutSeconds);
    } else {
        co_await NextFrameSoon();
        co_await NextFrameSoon();
    }
    co_await NextFrameSoon();
    DoFinish();
}

Routine ExercisePickerWindow::BreakOut(double seconds)
{
    co_await Seconds(seconds);
    DoFinish();
}

void ExercisePickerWindow::DoFinish()
{
    // Both the saving routine and BreakOut arrive here; the first one closes the picker and the
    // later one returns.
    if (m_finished)
        return;
    m_finished = true;
    SetIsLoading(false);
    LoadingMessage.clear();
    if (UIManager* manager = Manager(); manager && IsOnStack()) {
        // Pop takes whichever screen is on top, so when another screen covers the picker, Remove
        // takes out the picker alone.
        if (manager->CurrentState() == this)
            manager->Pop();
        else
            manager->Remove(this);
    }
}
