#include "catalogue/CatalogueScreens.h"

#include "ui/stack/ScreenRegistry.h"

void RegisterCatalogueScreens(ScreenRegistry& /*registry*/) {}
