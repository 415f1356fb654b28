#pragma once

#include "model/diary/EatenFood.h"

/// An entry's portion as a person reads and edits it: so many of a unit.
struct EntryAmount {
    /// The entry's food must exist. An entry whose chosen unit the food no longer has counts servings.
    explicit EntryAmount(const EatenFood& entry);

    float Amount = 0;
    QString Unit;
    /// How many of the unit make one serving; above 0.
    float PerServing = 1;
    /// The unit is the one that the entry was logged in, rather than that of the food's serving.
    bool IsChosenUnit = false;

    /// "2 large Egg"; "Unknown" for a missing food.
    static QString Describe(const EatenFood& entry);
};
