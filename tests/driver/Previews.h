#pragma once

#include <QString>

// Showing one screen by itself, for `drive --screen`.

/// Registers the app's screens and those that only developers see.
void RegisterDeveloperScreens();
/// Loads a scene in which any screen can be pushed.
void LoadPreviewScene();
/// Pushes the screen and fills it with its sample content.
void PushPreview(const QString& name);
