#pragma once

#include <QString>

// Showing one screen by itself, for `drive --screen`.

/// Registers the app's screens and those that only developers see.
void RegisterDeveloperScreens();
/// Starts the real app, offline at first, as a returning user who has a goal and today's log. It ends in the diet
/// scene, where any screen can be pushed.
void LoadPreviewScene();
/// That scene, or a bare one for the galleries and the common dialogs.
void LoadSceneFor(const QString& name);
/// Pushes the screen and fills it with its sample content.
void PushPreview(const QString& name);
