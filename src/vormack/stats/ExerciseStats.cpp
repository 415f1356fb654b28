#include "vormack/stats/ExerciseStats.h"

#include "engine/FrameLoop.h"
#include "engine/Rests.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/exercise/ExerciseLogManager.h"
#include "ui/dialogs/ListSelectionPopup.h"
#include "ui/stack/UIManager.h"
#include "vormack/navigation/VormackToolbar.h"
#include "vormack/picker/ExercisePickerWindow.h"

#include <QCollator>
#include <QTimer>

void ExerciseStats::Awake()
{
    UIState::Awake();
    LoadIn();
}

bool ExerciseStats::OwnEdition() const
{
    return VormackToolbar::Instance && VormackToolbar::Instance->IsOwnEdition();
}

namespace {

/// The performed exercises of one exercise, in the order of their sessions.
struct UsedExercise {
    QString name;
    QString baseID;
    std::vector<ExerciseReport::Performed> performed;
    /// Read while the app was idle, for the rows that show first.
    std::optional<ExerciseReport::ReadFigures> readAhead;
};

/// The rows whose figures are read ahead: as many as the widest layout shows at first, three columns of three.
constexpr int RowsReadAhead = 9;

/// What the rows are gathered from: the held records, their number and their fields' changes.
struct Sources {
    const void* database = nullptr;
    const void* sessions = nullptr;
    int records = 0;
    int sessionCount = 0;
    uint64_t fieldChanges = 0;

    bool operator==(const Sources&) const = default;
};

Sources HeldSources()
{
    ExerciseDatabase* database = ExerciseDatabase::Instance;
    ExerciseLogManager* sessions = ExerciseLogManager::Instance;
    return {database, sessions, database ? database->Count() : 0, sessions ? sessions->GetLogCount() : 0,
            SyncObject::FieldChanges()};
}

/// Every session's performed exercises that were not skipped, by exercise, the exercises in the order of their names.
std::vector<UsedExercise> GatherUsed()
{
    std::vector<UsedExercise> used;
    QHash<QString, size_t> usedAt;
    ExerciseDatabase* database = ExerciseDatabase::Instance;
    if (database && ExerciseLogManager::Instance) {
        // The sessions in date order, each date read once: reading one parses it from the record.
        std::vector<std::pair<DateTime, ExerciseLogPtr>> sessions;
        for (ExerciseLogPtr& session : ExerciseLogManager::Instance->GetAll())
            sessions.emplace_back(session->StartExerciseDate(), std::move(session));
        std::ranges::stable_sort(sessions, {}, &std::pair<DateTime, ExerciseLogPtr>::first);
        for (const auto& [started, session] : sessions) {
            for (const QString& id : session->ExerciseInstanceIDs()) {
                ExerciseInstancePtr instance = database->GetInstance(id);
                if (!instance || instance->Skipped())
                    continue;
                QString baseID = instance->MyBaseExerciseID();
                auto at = usedAt.constFind(baseID);
                if (at == usedAt.constEnd()) {
                    at = usedAt.insert(baseID, used.size());
                    used.push_back({instance->DisplayName(), std::move(baseID), {}, {}});
                }
                used[*at].performed.push_back({std::move(instance), started});
            }
        }
    }
    QCollator collator;
    std::ranges::stable_sort(used, [&collator](const UsedExercise& a, const UsedExercise& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return used;
}

/// Rows gathered while the app was idle, with what they were gathered from, until the screen takes them.
struct GatheredRows {
    Sources sources;
    std::vector<UsedExercise> used;
    bool figuresRead = false;
};

std::optional<GatheredRows>& Gathered()
{
    static std::optional<GatheredRows> gathered;
    return gathered;
}

void GatherRows()
{
    // Records read for the first time are loaded as they are read, which counts as a change: what they were gathered
    // from is what holds once they are.
    Gathered().reset();
    std::vector<UsedExercise> used = GatherUsed();
    Gathered() = GatheredRows{HeldSources(), std::move(used)};
}

/// Reads the figures of the rows that show first, into rows gathered from what still holds: reading a row's
/// performed exercises is most of what its best and chart cost when the screen first shows it.
void ReadFiguresAhead()
{
    std::optional<GatheredRows>& gathered = Gathered();
    if (!gathered || gathered->figuresRead || gathered->sources != HeldSources())
        return;
    gathered->figuresRead = true;
    int read = 0;
    for (UsedExercise& exercise : gathered->used) {
        if (read == RowsReadAhead)
            break;
        const BaseExercisePtr base = ExerciseDatabase::Instance->GetBase(exercise.baseID);
        if (!ExerciseReport::Reportable(base.get(), exercise.performed))
            continue;
        exercise.readAhead = ExerciseReport::ReadAll(*base, exercise.performed);
        ++read;
    }
    gathered->sources = HeldSources();
}

} // namespace

void ExerciseStats::GatherAhead()
{
    GatherRows();
    ReadFiguresAhead();
}

void ExerciseStats::GatherAheadAfterStart(QObject& owner)
{
    WhenRestingAfterStart(owner, [&owner] {
        // Again only once the rows were taken or what they were gathered from changed: a still app gathers nothing.
        // The figures are read a moment later, so that neither step holds the window's thread long, or at the next
        // rest when a frame was due then.
        if (!Gathered() || Gathered()->sources != HeldSources()) {
            GatherRows();
            QTimer::singleShot(200, &owner, [] {
                if (!FrameLoop::Instance().WantsFrame())
                    ReadFiguresAhead();
            });
        } else {
            ReadFiguresAhead();
        }
    });
}

void ExerciseStats::LoadIn()
{
    // Rows gathered ahead serve only while nothing that they were gathered from can have changed.
    std::optional<GatheredRows> gathered = std::exchange(Gathered(), std::nullopt);
    m_gatheredAhead = gathered && gathered->sources == HeldSources();
    std::vector<UsedExercise> used = m_gatheredAhead ? std::move(gathered->used) : GatherUsed();
    for (ExerciseReport* report : m_exerciseReports)
        report->deleteLater();
    m_exerciseReports.clear();
    m_categories.clear();
    const auto days = std::make_shared<ReportDays>();
    for (UsedExercise& exercise : used) {
        auto* report = new ExerciseReport(this);
        if (!report->SetUpExerciseReport(exercise.baseID, std::move(exercise.performed), days,
                                         std::move(exercise.readAhead))) {
            delete report;
            continue;
        }
        m_exerciseReports.push_back(report);
        if (!m_categories.contains(report->MyExercise()->Category()))
            m_categories.append(report->MyExercise()->Category());
    }
    m_categories.prepend(AllCategories);
    m_category = AllCategories;
    Refresh();
}

QVariantList ExerciseStats::ShownReports() const
{
    QVariantList shown;
    for (ExerciseReport* report : m_exerciseReports)
        if (report->Visible)
            shown.append(QVariant::fromValue(report));
    return shown;
}

void ExerciseStats::Refresh()
{
    int visible = 0;
    for (ExerciseReport* report : m_exerciseReports) {
        const BaseExercise& exercise = *report->MyExercise();
        if (m_category == AllCategories && m_filter.isEmpty())
            report->Visible = true;
        else if (!m_filter.isEmpty())
            report->Visible = ExercisePickerWindow::MatchesFilter(m_filter, exercise.DisplayName());
        else if (m_category == u"The Basics")
            report->Visible = exercise.BasicExercise();
        else if (!m_category.isEmpty())
            report->Visible =
                exercise.Category() == m_category || (m_category == u"bodyweight" && exercise.UsesBodyWeight());
        visible += report->Visible ? 1 : 0;
    }
    m_totalReportsText = QString::number(visible) + "/" + QString::number(m_exerciseReports.size());
    emit changed();
}

void ExerciseStats::ScrollToTop()
{
    ++m_scrollResets;
    emit changed();
}

void ExerciseStats::ChangeFilter(const QString& text)
{
    m_filter = text.toLower();
    Refresh();
}

void ExerciseStats::ClearFilter()
{
    m_filter.clear();
    Refresh();
}

void ExerciseStats::PushCategoryList()
{
    if (m_categories.size() < 2 || !Manager())
        return;
    ListSelectionPopup* list = Manager()->PushListSelectionPopup("Select Exercise Category");
    if (!list)
        return;
    for (const QString& category : m_categories)
        list->AddData(category, category, category == m_category);
    list->OnSelectedCallback = {this, [this](const QVariant& value) { CategorySelected(value); }};
}

void ExerciseStats::CategorySelected(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return;
    m_category = value.toString();
    ChangeCategory(false);
    ChangeCategory(true);
}

void ExerciseStats::ChangeCategory(bool moveLeft)
{
    if (m_categories.size() < 2)
        return;
    m_category = ExercisePickerWindow::StepCategory(m_categories, m_category, moveLeft);
    Refresh();
    ScrollToTop();
}

void ExerciseStats::SelectCategoryButton(int index)
{
    if (index < 0 || index >= m_categories.size())
        return;
    m_category = m_categories.at(index);
    Refresh();
    ScrollToTop();
}
