#pragma once

#include "model/food/BaseFood.h"

class CustomFood;

/// A packaged or restaurant food of the shared catalogue.
class BrandedFood : public BaseFood {
public:
    RECORD_CLASS("BrandedFood")

    BrandedFood();
    /// A scanned food as a candidate for the catalogue, with its barcode as id.
    explicit BrandedFood(const CustomFood& scanned);

    /// How many users confirmed the values.
    RECORD_PROPERTY(int, Verified, 0)
    RECORD_PROPERTY(int, Disputed, 0)
    bool IsNewFood = false;

    bool IsDeleted() const override { return false; }
    void SetIsDeleted(bool) override {}

    /// The same text for foods with the same nutrients, by which search results drop duplicates.
    QString Fingerprint() const;

    using BaseFood::CompareTo;
    /// By name alone.
    int CompareTo(const BrandedFood& other) const;
};

using BrandedFoodPtr = std::shared_ptr<BrandedFood>;

/// A copy of a scanned food that is sent once, as a proposal for the shared catalogue.
class NewBrandedFood : public SyncObject {
public:
    RECORD_CLASS("NewBrandedFood")

    NewBrandedFood() { PublicWrite = false; }
    explicit NewBrandedFood(const BaseFood& food);

    void LoadFromFood(const BaseFood& food);
};
