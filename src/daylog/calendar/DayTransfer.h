#pragma once

#include "model/diary/DayLog.h"

/// Carries entries from one day to another.
namespace DayTransfer {

// The date's log is made when there is none, and the current day stays current. A move to the same day does nothing.
void MoveFood(const DayLogPtr& source, const QString& instanceID, DateTime date);
/// The entries keep all but their group's number.
void MoveMeal(const DayLogPtr& source, const QString& group, DateTime date);

/// Only the entries: no water, weight, notes or picture.
void CopyEntries(const DayLog& source, DayLog& target);

} // namespace DayTransfer
