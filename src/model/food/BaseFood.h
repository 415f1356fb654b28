#pragma once

#include "backend/records/SaveableSyncObject.h"
#include "backend/services/Sprite.h"

/// A food, described by what one serving of it holds; as itself, a plain food of the shared catalogue.
class BaseFood : public QObject, public SaveableSyncObject {
    Q_OBJECT
public:
    RECORD_CLASS("BaseFood")

    BaseFood();
    explicit BaseFood(ForLoading loading)
        : SaveableSyncObject(loading)
    {
    }

    QString ID() const { return UniqueID(); }
    void SetID(const QString& id) { SetUniqueID(id); }
    virtual QString DisplayName() const;
    virtual void SetDisplayName(const QString& name);
    /// "custom" for the user's own foods.
    QString Category() const;
    void SetCategory(const QString& category);
    bool IsDrink() const;

    VIRTUAL_RECORD_PROPERTY(int, Calories, 0)
    VIRTUAL_RECORD_PROPERTY(float, Fat, 0)
    /// The total, fibre and sugar alcohol included.
    VIRTUAL_RECORD_PROPERTY(float, Carbs, 0)
    VIRTUAL_RECORD_PROPERTY(float, Protein, 0)
    VIRTUAL_RECORD_PROPERTY(float, Fiber, 0)
    VIRTUAL_RECORD_PROPERTY(float, SugarAlcohol, 0)
    /// The carbohydrates that count for this user: net, or the total for one who does not count net.
    virtual float NetCarbs() const;
    /// What a figure of `NetCarbs` is called: "Net carbs" while they are counted, and "Carbs", the total, otherwise.
    static QString NetCarbsName();

    // The serving in a weight unit and in a second one: a volume, or the food's own. The sizes never read 0.
    virtual float ServingSizeWeight() const;
    virtual void SetServingSizeWeight(float size);
    virtual float ServingSizeVolume() const;
    virtual void SetServingSizeVolume(float size);
    VIRTUAL_RECORD_PROPERTY(QString, ServingSizeLabelWeight, {})
    VIRTUAL_RECORD_PROPERTY(QString, ServingSizeLabelVolume, {})
    VIRTUAL_RECORD_PROPERTY(bool, PreferVolume, false)
    /// The user's choice between the two units, kept on the device under the food's name.
    virtual bool ServingTypePrefIsWeight() const;
    virtual void SetServingTypePrefIsWeight(bool isWeight);

    /// " (57g)" for so many servings, or empty when the weight label needs or allows no conversion.
    QString GetConvertedString(float multiplier) const;
    QString GetGramsPortionString(float portion, bool countedByWeight) const;

    /// Never null.
    virtual CloudFilePtr Icon() const;
    virtual void SetIcon(const CloudFilePtr& icon);
    VIRTUAL_RECORD_PROPERTY(QString, IconName, {})
    /// The uploaded picture, or a null image. One that is still on the server is fetched, and `updated` follows.
    QImage IconImage() const;
    /// What to draw: the built-in picture of this id, the uploaded one, or else the default.
    virtual Sprite IconSprite() const;

    /// A food is only ever flagged, since diaries go on pointing to it.
    virtual bool IsDeleted() const;
    virtual void SetIsDeleted(bool deleted);
    void Removed() { emit removed(); }

    // Whether the food suits these editions' diets.
    bool Zolvi() const;
    bool Quandel() const;

    /// By name, then id.
    virtual int CompareTo(const BaseFood& other) const;
    /// 0 unless both are foods.
    virtual int Compare(const SyncObject* x, const SyncObject* y) const;

    void SetDirty(bool dirty) override;
    void LoadFields(FieldMap fields) override;
    void RefreshDataFromServer(NetworkCallback callback = {}) override;
    void NotifyRegistrationComplete(SyncOutcome outcome) override;

signals:
    /// The food's data or picture changed.
    void updated();
    void removed();

protected:
    static constexpr float GramsPerOunce = 28.3495f;

    /// Takes over the name, the category, the nutrients and the serving by weight.
    void CopyFacts(const BaseFood& source);
    /// The stored number, or 1 in place of 0 and of what is no number.
    float NonZeroField(const QString& key) const;

private:
    QString IconKey() const;
    void RequestIcon() const;

    // The sprite of a picture that is still to be uploaded, kept because making one encodes the picture.
    mutable Sprite m_localSprite;
    mutable qint64 m_localSpriteKey = 0;
};

using FoodPtr = std::shared_ptr<BaseFood>;
