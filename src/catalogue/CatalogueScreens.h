#pragma once

class ScreenRegistry;

/// Adds the nutrition editor, the cards, the barcode scanner and the restaurants.
void RegisterCatalogueScreens(ScreenRegistry& registry);
