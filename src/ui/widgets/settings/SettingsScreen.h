#pragma once

#include "ui/stack/UIState.h"
#include "ui/widgets/settings/SettingsTable.h"

#include <QAbstractListModel>

/// The rows of a settings screen as one list, each with its place in its group.
class SettingsListModel : public QAbstractListModel {
    Q_OBJECT
public:
    struct Entry {
        SettingRow* row;
        /// The group's title on its first row and its note on its last.
        QString heading;
        QString note;
        bool last;
    };

    using QAbstractListModel::QAbstractListModel;

    void Append(const Entry& entry);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_entries.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    enum Role { RowRole = Qt::UserRole, HeadingRole, NoteRole, LastRole };

    QList<Entry> m_entries;
};

/// A screen of settings in titled groups, made from its edition's table. A change is stored at once.
class SettingsScreen : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QAbstractListModel* rows READ Rows CONSTANT)
    Q_PROPERTY(QAbstractListModel* firstColumn READ FirstColumn CONSTANT)
    Q_PROPERTY(QAbstractListModel* secondColumn READ SecondColumn CONSTANT)
    Q_PROPERTY(QString titleText MEMBER TitleText NOTIFY changed)
    Q_PROPERTY(bool titleBarShown MEMBER TitleBarShown NOTIFY changed)
public:
    /// What a change of one row stores, and what the rows show afterwards.
    enum class WriteBack {
        /// The row that changed alone, since the others may be out of date or rounded by a change of units; then
        /// every row shows what is stored, as it does whenever the screen comes back to the top.
        ChangedRow,
        /// Every row in the table's order, so that a unit comes after the values shown in it; the rows keep what they
        /// show.
        EveryRow,
    };

    /// Set before the screen starts.
    QString TitleText = "Settings";
    /// Without it the title stands over the rows, and a button below them closes the screen.
    bool TitleBarShown = true;

    QAbstractListModel* Rows() const { return m_model; }
    /// The same rows in two columns for a wide screen, whole groups in each, of about the same height.
    QAbstractListModel* FirstColumn() const { return m_columns[0]; }
    QAbstractListModel* SecondColumn() const { return m_columns[1]; }
    /// How many of the table's groups go in the first column: as many as leave the two heights closest, a group's
    /// heading counting as a row, and the first column the taller of two that tie. `leadingRows` stand above the
    /// first group, as an account section does.
    static size_t FirstColumnGroups(const SettingsTable& table, size_t leadingRows = 0);

    /// The screen's row of that key, of the table or its own; null when it has none.
    SettingRow* Row(const QString& key) const;

    /// Shows the stored value in every row of the table.
    void Load();
    /// In these rows only.
    void Load(const QStringList& keys);

    // Number formatters for the rows.
    /// Inches as `5' 8"`, or as whole centimetres for a metric user, whose row adds "CM".
    static QString HeightFormatter(float inches);
    /// Pounds in the user's unit: "150 Lbs" or "68 KG".
    static QString WeightFormatter(float pounds);

    /// Every change is stored already.
    Q_INVOKABLE void Cancel() { PopFromStack(); }

protected:
    explicit SettingsScreen(WriteBack writeBack = WriteBack::ChangedRow);

    virtual SettingsTable Table() const = 0;
    /// The row of the screen's kind for one entry of its table.
    virtual SettingRow* MakeRow(const SettingSpec& spec);
    /// Rows that stand above the table's groups in the first column.
    virtual size_t LeadingRows() const { return 0; }

    void Start() override;
    void OnUnsupressed() override;

private:
    struct BoundRow {
        SettingRow* row;
        SettingSpec spec;
    };

    SettingRow* AddRow(const SettingSpec& spec);
    void Save(SettingRow& row, const SettingSpec& spec);

    const WriteBack m_writeBack;
    SettingsListModel* m_model = new SettingsListModel(this);
    SettingsListModel* m_columns[2] = {new SettingsListModel(this), new SettingsListModel(this)};
    std::vector<BoundRow> m_rows;
    /// Off while the screen itself fills the rows, which raises their events too.
    bool m_canSave = false;
};
