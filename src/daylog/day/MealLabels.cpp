/*
 * Holds the fixed set of meal labels and the dialog that picks one. The popup works with positions
 * in `All`, so its order ties the rows shown to the label handed back.
 */
#include "daylog/day/MealLabels.h"

#include "base/Log.h"
#include "ui/stack/UIManager.h"

QStringList MealLabels::All()
{
    return {"Breakfast", "Lunch", "Dinner", "Snack"};
}

QString MealLabels::SectionOf(const QString& label)
{
    return label == u"Breakfast" || label == u"Lunch" || label == u"Dinner" ? label : QStringLiteral("Snack");
}

void MealLabels::Choose(UIState* screen, const QString& current, std::function<void(QString)> onChosen)
{
    const auto chosen = [onChosen](int index) {
        Log::Debug(Log::Ui, "NEW MEAL LABEL = " + All().at(index));
        onChosen(All().at(index));
    };
    // A current label outside the four has the index -1, so no row matches it.
    screen->Manager()->PushListSelectionPopup("Select New Meal Label", All(), int(All().indexOf(current)),
                                              {screen, chosen});
}
