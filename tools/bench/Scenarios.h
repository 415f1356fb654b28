#pragma once

#include <QString>

/// Plays the named scenario on the data folder in this process, and reports its readings.
void PlayScenario(const QString& name, bool offline);
