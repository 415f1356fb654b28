#pragma once

#include <QString>

// Showing one screen by itself, for `drive --screen`.

/// Registers the app's screens and those that only developers see.
void RegisterDeveloperScreens();
/// Starts the real app, offline at first, as a returning user who has a goal and today's log. It ends in the diet
/// scene, where any screen can be pushed.
void LoadPreviewScene();
/// That scene, or the fast scene that it switches to, or a bare one for the galleries and the common dialogs.
void LoadSceneFor(const QString& name);
/// The scene of the fasting or the exercise edition whose own navigation manager the screen runs over; empty for a
/// screen of the diet scenes or of none.
QString EditionSceneOf(const QString& name);
/// Pushes the screen and fills it with its sample content.
void PushPreview(const QString& name);
