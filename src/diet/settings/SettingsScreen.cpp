/*
 * Builds a settings screen from the table that a subclass supplies, and keeps its rows in step
 * with the stored settings. Start makes one row for each spec and lists it twice, in a model of
 * all rows and in one of two column models. From then on control runs in a circle: a changed row
 * calls Save, which runs the save of its spec and then Load, which refreshes every row. The flag
 * m_canSave breaks that circle while Load fills the rows.
 */
#include "diet/settings/SettingsScreen.h"

#include "model/food/BodyUnits.h"

#include <numeric>

void SettingsListModel::Append(const Entry& entry)
{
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
    return {{RowRole, "setting"}, {HeadingRole, "heading"}, {NoteRole, "note"}, {LastRole, "last"}};
}

// Counts the leading groups for the first column so that both columns come out about equally tall,
// with a heading as tall as a row. Heights 8, 3, 6, 6, 5, 2 and 2 make 32; three groups reach 17
// against 15, a gap of 2, and no other split is closer. On a tie the later split wins, which makes
// the first column the taller one.
size_t SettingsScreen::FirstColumnGroups(const SettingsTable& table)
{
    std::vector<size_t> heights;
    for (const SettingGroup& group : table)
        heights.push_back(group.rows.size() + 1);
    const size_t total = std::accumulate(heights.begin(), heights.end(), size_t(0));
    size_t best = 0;
    size_t bestGap = total;
    size_t first = 0;
    for (size_t count = 0; count <= heights.size(); ++count) {
        // The sizes are unsigned, so the larger side is picked first to keep the difference from
        // wrapping below zero.
        const size_t gap = first > total - first ? 2 * first - total : total - 2 * first;
        if (gap <= bestGap) {
            best = count;
            bestGap = gap;
        }
        if (count < heights.size())
            first += heights[count];
    }
    return best;
}

void SettingsScreen::Start()
{
    const SettingsTable table = Table();
    const size_t firstColumnGroups = FirstColumnGroups(table);
    for (size_t index = 0; index < table.size(); ++index) {
        const SettingGroup& group = table[index];
        for (const SettingSpec& spec : group.rows) {
            // Compared by address, which works only while the loop takes the specs by reference. A
            // group of one row gets heading and note in the same entry.
            const bool first = &spec == &group.rows.front();
            const bool last = &spec == &group.rows.back();
            const SettingsListModel::Entry entry{AddRow(spec), first ? group.title : QString(),
                                                 last ? group.note : QString(), last};
            m_model->Append(entry);
            m_columns[index < firstColumnGroups ? 0 : 1]->Append(entry);
        }
    }
    Load();
}

void SettingsScreen::OnUnsupressed()
{
    UIState::OnUnsupressed();
    // Settings may have changed while another window lay on top.
    Load();
}

void SettingsScreen::Load()
{
    m_canSave = false;
    for (const auto& load : m_loaders)
        load();
    m_canSave = true;
}

SettingRow* SettingsScreen::AddRow(const SettingSpec& spec)
{
    auto* row = new SetVariableButton(this, spec.key, spec.title, spec.kind);
    row->Hint = spec.hint;
    row->PopupMessage = spec.message;
    row->OptionLables = spec.labels;
    // This lambda and the next copy what they need from the spec, because the table it sits in
    // ends with Start.
    m_loaders.push_back([row, load = spec.load] { load(*row); });
    connect(row, &SettingRow::valueChanged, this, [this, row, spec] { Save(*row, spec); });
    return row;
}

void SettingsScreen::Save(SettingRow& row, const SettingSpec& spec)
{
    if (!m_canSave)
        return;
    // Only the row that changed is written: the others may be out of date, or rounded by a change of units.
    spec.save(row, *this);
    // One setting can change how others read, as the units do.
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
