/*
 * Builds a screen's rows from its table and keeps them in step with the stored settings. Start
 * makes a row for each entry, puts it in the full list and in one of the two columns, and then
 * loads them all. A row's valueChanged leads to Save, which runs the save functions of the table
 * and, for ChangedRow, loads every row again. Loading raises that same signal, so m_canSave is off
 * while it runs and Save returns at once.
 */
#include "ui/widgets/settings/SettingsScreen.h"

#include "model/food/BodyUnits.h"
#include "ui/widgets/settings/SetVariableButton.h"

#include <numeric>

void SettingsListModel::Append(const Entry& entry)
{
    // The first and last new index are both the old count, as one row is added at the end. Views
    // learn of it only through this pair of calls around the change.
    beginInsertRows({}, rowCount(), rowCount());
    m_entries.append(entry);
    endInsertRows();
}

QVariant SettingsListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Entry& entry = m_entries[index.row()];
    switch (role) {
    case RowRole:
        return QVariant::fromValue(entry.row);
    case HeadingRole:
        return entry.heading;
    case NoteRole:
        return entry.note;
    case LastRole:
        return entry.last;
    }
    return {};
}

QHash<int, QByteArray> SettingsListModel::roleNames() const
{
    // Views read the fields by these names, so a renamed role must be renamed in the QML as well.
    return {{RowRole, "setting"}, {HeadingRole, "heading"}, {NoteRole, "note"}, {LastRole, "last"}};
}

SettingsScreen::SettingsScreen(WriteBack writeBack)
    : m_writeBack(writeBack)
{
}

size_t SettingsScreen::FirstColumnGroups(const SettingsTable& table, size_t leadingRows)
{
    std::vector<size_t> heights;
    for (const SettingGroup& group : table)
        heights.push_back(group.rows.size() + 1);
    const size_t total = std::accumulate(heights.begin(), heights.end(), leadingRows);
    size_t best = 0;
    size_t bestGap = total;
    size_t first = leadingRows;
    // Tries every split, from no group in the first column to all of them. Groups of 3, 2 and 4
    // rows have heights 4, 3 and 5, 12 in all; the first column is then 0, 4, 7 or 12 high, the
    // gaps are 12, 4, 2 and 12, and two groups go first.
    for (size_t count = 0; count <= heights.size(); ++count) {
        // The sizes are unsigned, so the larger side must be found before subtracting, or the gap
        // would wrap round to a huge number.
        const size_t gap = first > total - first ? 2 * first - total : total - 2 * first;
        // Accepting an equal gap lets the later split win a tie, which makes the first column the
        // taller.
        if (gap <= bestGap) {
            best = count;
            bestGap = gap;
        }
        if (count < heights.size())
            first += heights[count];
    }
    return best;
}

SettingRow* SettingsScreen::Row(const QString& key) const
{
    for (SettingRow* row : findChildren<SettingRow*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (row->VariableName == key)
            return row;
    }
    return nullptr;
}

void SettingsScreen::Start()
{
    const SettingsTable table = Table();
    const size_t firstColumnGroups = FirstColumnGroups(table, LeadingRows());
    for (size_t index = 0; index < table.size(); ++index) {
        const SettingGroup& group = table[index];
        for (const SettingSpec& spec : group.rows) {
            // Compares addresses and not contents, so entries that look alike are still told
            // apart. In a group of one row, that row is both first and last and carries title and
            // note.
            const bool first = &spec == &group.rows.front();
            const bool last = &spec == &group.rows.back();
            const SettingsListModel::Entry entry{AddRow(spec), first ? group.title : QString(),
                                                 last ? group.note : QString(), last};
            m_model->Append(entry);
            m_columns[index < firstColumnGroups ? 0 : 1]->Append(entry);
        }
    }
    // Saving has been off until now; this fills the rows and then turns it on.
    Load();
}

void SettingsScreen::OnUnsupressed()
{
    UIState::OnUnsupressed();
    if (m_writeBack == WriteBack::ChangedRow)
        Load();
}

void SettingsScreen::Load()
{
    m_canSave = false;
    for (const BoundRow& bound : m_rows)
        bound.spec.load(*bound.row);
    m_canSave = true;
}

void SettingsScreen::Load(const QStringList& keys)
{
    // Puts back the earlier state instead of turning saving on, so a call from within a save or
    // its follow-up step leaves saving off until Save is done.
    const bool couldSave = std::exchange(m_canSave, false);
    for (const BoundRow& bound : m_rows) {
        if (keys.contains(bound.spec.key))
            bound.spec.load(*bound.row);
    }
    m_canSave = couldSave;
}

SettingRow* SettingsScreen::MakeRow(const SettingSpec& spec)
{
    return new SetVariableButton(this, spec.key, spec.title, spec.kind);
}

SettingRow* SettingsScreen::AddRow(const SettingSpec& spec)
{
    SettingRow* row = MakeRow(spec);
    row->Hint = spec.hint;
    row->PopupMessage = spec.message;
    row->OptionLables = spec.labels;
    row->ResultLabelText = spec.unit;
    row->FinishNumberDialog = spec.dialog;
    m_rows.push_back({row, spec});
    // The lambda keeps its own copy of the spec, because the table in Start is a local and the
    // elements of m_rows move as the vector grows.
    connect(row, &SettingRow::valueChanged, this, [this, row, spec] { Save(*row, spec); });
    return row;
}

void SettingsScreen::Save(SettingRow& row, const SettingSpec& spec)
{
    // Also ends the nested calls that arise when a save function or a follow-up step sets a row.
    if (!m_canSave)
        return;
    // What the saves and the steps after them show in the rows is not a change of its own.
    m_canSave = false;
    if (m_writeBack == WriteBack::EveryRow) {
        for (const BoundRow& bound : m_rows)
            bound.spec.save(*bound.row, *this);
    } else {
        spec.save(row, *this);
    }
    // Runs after the storing, so the follow-up step finds the new setting in place.
    if (spec.changed)
        spec.changed(*this);
    m_canSave = true;
    // One setting can change how others read, as the units do.
    if (m_writeBack == WriteBack::ChangedRow)
        Load();
}

QString SettingsScreen::HeightFormatter(float inches)
{
    return BodyUnits::HeightToLocalString(inches);
}

QString SettingsScreen::WeightFormatter(float pounds)
{
    return BodyUnits::LbsToLocalString(pounds);
}
