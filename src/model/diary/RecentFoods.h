#pragma once

#include <QSet>
#include <memory>
#include <vector>

class DayLog;

/// The custom foods and meals that were used lately: the ones the food grids show while old foods are hidden.
class RecentFoods {
public:
    /// 0 when old foods are not hidden.
    static int WindowInDays();

    /// True of every food while there is no window.
    bool Contains(const QString& id) const;
    /// A food that is new to the list is announced by the food database, so that it gets its tile.
    void Add(const QString& id);
    void Remove(const QString& id) { m_ids.remove(id); }
    void Clear() { m_ids.clear(); }

    /// Takes in the foods of a day within the window, except those that the user has hidden.
    void NoteDay(const DayLog& log);
    /// Takes in all foods of these days, and those that were edited within the window.
    void Rescan(const std::vector<std::shared_ptr<DayLog>>& logs);

private:
    QSet<QString> m_ids;
};
