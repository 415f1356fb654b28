#pragma once

#include "model/food/BaseFood.h"

/// A food that the user made, scanned or copied; it is private to them and measured in one unit only.
class CustomFood : public BaseFood {
public:
    RECORD_CLASS("CustomFood")

    CustomFood();
    /// Is private, as a new one is.
    explicit CustomFood(ForLoading loading);
    /// A copy under an id of its own; a caller that wants the source's id sets it afterwards.
    explicit CustomFood(const FoodPtr& source);

    /// The barcode of a scanned food.
    RECORD_PROPERTY(QString, UPC, {})
    /// The same package code in its other length: a 12-digit UPC-A code with a leading "0" as the 13-digit EAN-13
    /// form, and a 13-digit code that begins with "0" without it. Empty for a code of any other kind.
    static QString OtherUPCForm(const QString& upc);
    /// When the food was last logged or shown again; far in the past once the user has hidden it, the zero date if
    /// never.
    RECORD_PROPERTY(DateTime, UnhideDate, {})

    // Early versions kept these three under other keys, which hold until the next write.
    QString UniqueID() const override;
    void SetUniqueID(const QString& id) override;
    float ServingSizeWeight() const override;
    void SetServingSizeWeight(float size) override;
    QString ServingSizeLabelWeight() const override;
    void SetServingSizeLabelWeight(const QString& label) override;

    // The second unit is ounces for a food measured in grams, and otherwise there is none.
    float ServingSizeVolume() const override;
    void SetServingSizeVolume(float) override {}
    QString ServingSizeLabelVolume() const override;
    void SetServingSizeLabelVolume(const QString&) override {}
    /// Lasts as long as the object; the first read works it out from the units.
    bool ServingTypePrefIsWeight() const override;
    void SetServingTypePrefIsWeight(bool isWeight) override { m_internalServingTypePref = isWeight; }

    Sprite IconSprite() const override;

    using BaseFood::CompareTo;
    /// By name alone.
    int CompareTo(const CustomFood& other) const;

    /// Where pictures wait for their upload, since a record's file holds only a picture's address.
    static QString UnsentIconFolder();

    void SetDirty(bool dirty) override;
    bool Save() override;
    void LoadFields(FieldMap fields) override;
    /// Refuses: a custom food is removed with `SetIsDeleted`.
    void Delete() override;
    void NotifyRegistrationComplete(SyncOutcome outcome) override;
    /// Forgets the backend object, so that the next registration uploads the food as a new one.
    void DetachFromServer();

private:
    void CopyIcon(const BaseFood& source);
    QString UnsentIconPath() const;

    /// The copy of a picture that is still to be uploaded, when there is one.
    QString m_unsentIconFile;
    mutable bool m_internalServingTypeSet = false;
    mutable bool m_internalServingTypePref = true;
};

using CustomFoodPtr = std::shared_ptr<CustomFood>;
