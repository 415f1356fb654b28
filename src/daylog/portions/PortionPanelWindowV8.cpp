/*
 * Runs the panel on PortionSteps instead of wheels: a change there refreshes the preview, and its
 * servings go to the callback in GridLink.
 */
#include "daylog/portions/PortionPanelWindowV8.h"

#include "common/grid/GridLink.h"

PortionPanelWindowV8::PortionPanelWindowV8()
    : Steps(new PortionSteps(this))
{
    connect(Steps, &PortionSteps::changed, this, &PortionPanelWindowV8::UpdatePreview);
}

void PortionPanelWindowV8::SetUpPortionWindow(const FoodPtr& food)
{
    if (!food)
        return;
    // The window takes the food first, because the steps emit changed while taking it and that
    // already updates the preview.
    SetFood(food);
    Steps->SetFood(food);
}

QString PortionPanelWindowV8::AmountText() const
{
    return (Steps->AmountText() + u' ' + Steps->UnitText()).trimmed();
}

void PortionPanelWindowV8::EatFood()
{
    GridLink* link = GridLink::Instance;
    // A second press while the panel slides away must not log the food again.
    if (!IsOnStack() || !CanSubmit() || !link || !link->EatServings)
        return;
    link->EatServings(Food(), Portion());
    Steps->CloseInput();
    PopToDefault();
}

void PortionPanelWindowV8::Cancel()
{
    Steps->CloseInput();
    PopToDefault();
}
