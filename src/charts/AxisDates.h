#pragma once

#include "base/DateTime.h"

#include <QStringList>
#include <vector>

/// The texts of the dates along one axis, each a calendar date and all in one form: with the two-digit year when the
/// dates fall in more than one year, else without, so that an axis never shows "03/07/26" beside "03/15".
QStringList AxisDateTexts(const std::vector<DateTime>& dates);
