#pragma once

#include "model/exercise/BaseExercise.h"

#include <optional>

class NumberPopupText;

/// The goals of a custom exercise as the wizard and the cards show and take them: in the user's units, by kind
/// ("Time", "Distance", "Intensity", "Sets", "Reps" or "Weight").
namespace CustomGoals {

/// The user shows and types weights in kilograms and distances in kilometres.
bool Metric();
/// Tenths, halves away from zero: as the goal's text shows it.
float RoundToTenth(float value);
/// Whole, halves up.
int RoundToWhole(float value);
/// "5", "3.1".
QString Text(float value);

/// What the number dialog of a goal asks.
struct Prompt {
    QString message;
    QString label;
    float start = 0;
    float min = 0;
    float step = 1;
    bool integer = false;
};
/// Nothing for a kind that is none of the six. The wizard rounds the distance it starts from and asks for a whole
/// intensity; the cards do neither.
std::optional<Prompt> PromptFor(const QString& kind, const BaseExercise& exercise, bool wizard);
/// The dialog of the prompt on the exercise scene's stack, which reports the typed number; null without a scene.
NumberPopupText* Ask(const Prompt& prompt, const QObject* receiver, std::function<void(float)> typed);

/// Writes the goal from a typed number; false, and nothing written, for an unknown kind. The cards keep distances to
/// tenths of a mile, the wizard keeps them as typed.
bool Store(const QString& kind, BaseExercise& exercise, float typed, bool roundDistance);
/// The goal in the user's unit, as a card shows it.
float LocalValue(const QString& kind, const BaseExercise& exercise);

/// The name under which an exercise keeps a picked icon.
QString IconName(const Sprite& sprite);

} // namespace CustomGoals
