#pragma once

#include "engine/Callback.h"

#include <QStringList>

class UIState;

/// The times of day under which entries are listed.
namespace MealLabels {

/// In the one order in which every screen lists them: Breakfast, Lunch, Dinner, Snack.
QStringList All();
/// "Snack" for any label that is not one of the four.
QString SectionOf(const QString& label);
/// Asks for one of the four over the screen.
void Choose(UIState* screen, const QString& current, std::function<void(QString)> onChosen);

} // namespace MealLabels
