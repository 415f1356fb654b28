/*
 * Adds the two wizard screens to the registry, the calculator with a function that sets its weight
 * to 150.
 */
#include "shell/wizard/WizardScreens.h"

#include "shell/wizard/AccountWizard.h"
#include "shell/wizard/BMRCalculator.h"
#include "ui/stack/ScreenRegistry.h"

void RegisterWizardScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Shell";

    registry.Add<AccountWizard>(module, {.swipeBack = false, .coversChrome = true});
    registry.Add<BMRCalculator>(module, {}, [](BMRCalculator* calculator) { calculator->GoalWeight = "150"; });
}
