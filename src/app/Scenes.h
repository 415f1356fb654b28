#pragma once

#include <QString>

// The one place that knows every scene and every screen.

void RegisterScreens();
void RegisterScenes();
/// Whether this version has the scenes of the edition.
bool IsEditionAvailable(const QString& edition);
