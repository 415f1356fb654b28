#include "catalogue/CatalogueScreens.h"

#include "catalogue/scanner/ScannerWindow.h"
#include "ui/stack/ScreenRegistry.h"

void RegisterCatalogueScreens(ScreenRegistry& registry)
{
    registry.Add<ScannerWindow>("Kindora.Catalogue", ScreenOptions::FullPage());
}
