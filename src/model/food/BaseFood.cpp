/*
 * Stores the nutrition facts, serving sizes and icon of a food, and cleans up values as they are
 * read. Getters supply usable defaults for missing or odd fields, so calculations and labels can
 * build on them directly. The icon is fetched on demand: loading, registration and drawing all go
 * through RequestIcon, and the updated signal tells views to ask again. Net carbs and their label
 * follow a setting of LocalUser, while the choice between weight and volume is kept in SaveSystem.
 */
#include "model/food/BaseFood.h"

#include "backend/services/IconManager.h"
#include "backend/services/SaveSystem.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "model/user/LocalUser.h"

#include <cmath>

namespace {

QString GramsSuffix(float grams)
{
    // The leading space lets the text be appended straight to a portion label.
    return " (" + FormatNumber(RoundToInt(grams), u"#####") + "g)";
}

/// FNV-1a. It names files on the device, so it has to be the same in every run, which `qHash` does not promise.
qint32 StableHash(const QString& text)
{
    quint32 hash = 2166136261u;
    // The cast to quint8 matters where char is signed: a byte above 127 would otherwise be
    // sign-extended and alter the upper bits. The multiplication wraps at 32 bits by the rules of
    // unsigned arithmetic.
    for (const char byte : text.toUtf8())
        hash = (hash ^ quint8(byte)) * 16777619u;
    return qint32(hash);
}

} // namespace

BaseFood::BaseFood()
{
    Set(QStringLiteral("UniqueID"), NewGuid());
    SetDisplayName({});
    SetCalories(0);
    SetFat(0);
    SetCarbs(0);
    SetProtein(0);
    SetFiber(0);
    SetSugarAlcohol(0);
    SetServingSizeWeight(1);
    SetServingSizeVolume(1);
    SetServingSizeLabelWeight({});
    SetServingSizeLabelVolume({});
    SetPreferVolume(false);
    SetCategory({});
    // An empty reference is put in place because IconKey, RequestIcon and others use Icon()
    // without a null check.
    Set(QStringLiteral("Icon"), std::make_shared<CloudFileReference>());
    SetIconName({});
}

// The volume serving with its label and preference, the icon and the id stay the target's own.
// Since the getters clean up what they return, a source category of "Meat" is written here as
// "Protein".
void BaseFood::CopyFacts(const BaseFood& source)
{
    SetDisplayName(source.DisplayName());
    SetCategory(source.Category());
    SetCalories(source.Calories());
    SetFat(source.Fat());
    SetCarbs(source.Carbs());
    SetProtein(source.Protein());
    SetFiber(source.Fiber());
    SetSugarAlcohol(source.SugarAlcohol());
    SetServingSizeWeight(source.ServingSizeWeight());
    SetServingSizeLabelWeight(source.ServingSizeLabelWeight());
}

QString BaseFood::DisplayName() const
{
    // Trimmed on reading too, as a loaded record need not have passed through the setter.
    return Get<QString>(QStringLiteral("DisplayName")).trimmed();
}

void BaseFood::SetDisplayName(const QString& name)
{
    Set(QStringLiteral("DisplayName"), name.trimmed());
}

QString BaseFood::Category() const
{
    const auto category = Get<QString>(QStringLiteral("Category"));
    // The older name is translated on reading only; the stored field keeps its text.
    return category == u"Meat" ? "Protein" : category;
}

void BaseFood::SetCategory(const QString& category)
{
    Set(QStringLiteral("Category"), category);
}

bool BaseFood::IsDrink() const
{
    return Category().compare(u"drinks", Qt::CaseInsensitive) == 0;
}

float BaseFood::NetCarbs() const
{
    if (LocalUser::Instance && !LocalUser::Instance->UsesNetCarbs())
        return Carbs();
    // 20 carbs with 8 fiber and 5 sugar alcohol give 7, while 5 carbs with 8 fiber give 0 instead
    // of -3. Without a user the net figure is used.
    return std::max(0.0f, Carbs() - Fiber() - SugarAlcohol());
}

QString BaseFood::NetCarbsName()
{
    // Has to test the same condition as NetCarbs, or the label would not fit the number beside it.
    return LocalUser::Instance && !LocalUser::Instance->UsesNetCarbs() ? QStringLiteral("Carbs")
                                                                       : QStringLiteral("Net carbs");
}

// A missing, zero, infinite or NaN size reads as 1, so callers can divide by it. Negative values
// pass through.
float BaseFood::NonZeroField(const QString& key) const
{
    const auto value = Get<float>(key, 1);
    return std::isfinite(value) && value != 0 ? value : 1;
}

float BaseFood::ServingSizeWeight() const
{
    return NonZeroField(QStringLiteral("ServingSizeWeight"));
}

void BaseFood::SetServingSizeWeight(float size)
{
    Set(QStringLiteral("ServingSizeWeight"), size);
}

float BaseFood::ServingSizeVolume() const
{
    return NonZeroField(QStringLiteral("ServingSizeVolume"));
}

void BaseFood::SetServingSizeVolume(float size)
{
    Set(QStringLiteral("ServingSizeVolume"), size);
}

bool BaseFood::ServingTypePrefIsWeight() const
{
    // The key is the display name: foods of the same name share the choice, and a renamed food
    // starts from its PreferVolume default.
    return SaveSystem::GetBool(DisplayName() + "_ServingTypePrefIsWeight", !PreferVolume());
}

void BaseFood::SetServingTypePrefIsWeight(bool isWeight)
{
    SaveSystem::SetBool(DisplayName() + "_ServingTypePrefIsWeight", isWeight);
}

QString BaseFood::GetConvertedString(float multiplier) const
{
    static const QHash<QString, float> gramsPerUnit{
        {"oz", GramsPerOunce}, {"alt_oz", GramsPerOunce}, {"cup", 225}, {"cups", 225}, {"tbsp", 14.0625f}, {"tsp", 5},
    };
    // An unlisted unit yields 0 and so an empty text. A size of 2 labelled "Cup" with multiplier
    // 1.5 gives 2 * 1.5 * 225 = 675 grams.
    const float grams = gramsPerUnit.value(ServingSizeLabelWeight().toLower());
    return grams > 0 ? GramsSuffix(ServingSizeWeight() * multiplier * grams) : QString();
}

QString BaseFood::GetGramsPortionString(float portion, bool countedByWeight) const
{
    if (countedByWeight)
        return GetConvertedString(portion);
    // Among volume labels only this exact spelling can be converted to grams; the others give an
    // empty text.
    return ServingSizeLabelVolume() == u"alt_OZ" ? GramsSuffix(ServingSizeVolume() * portion * GramsPerOunce)
                                                 : QString();
}

CloudFilePtr BaseFood::Icon() const
{
    return Get<CloudFilePtr>(QStringLiteral("Icon"));
}

void BaseFood::SetIcon(const CloudFilePtr& icon)
{
    if (!Icon()->URL().isEmpty() && (!icon || icon->URL().isEmpty()))
        Log::Debug(Log::Model, "SOMEONE IS STOMPING ON THE ICON!!");
    // The message above is only a trace; the new value is stored either way.
    Set(QStringLiteral("Icon"), icon);
}

QString BaseFood::IconKey() const
{
    const QString url = Icon()->URL();
    // Hashing the address gives an icon with a new address a new key, so a sprite kept under the
    // old one is not shown for it. The id serves until there is an address.
    return url.isEmpty() ? UniqueID().toLower() : QString::number(StableHash(url));
}

void BaseFood::RequestIcon() const
{
    const CloudFilePtr icon = Icon();
    if (!IconManager::Instance || icon->Status() != CloudFileReference::FileStatus::ServerOnly || icon->URL().isEmpty())
        return;
    // Connected before loading starts, so that a quick result is not missed. UniqueConnection
    // keeps repeated requests, as from each redraw, from emitting updated several times.
    connect(icon.get(), &CloudFileReference::fileReady, this, &BaseFood::updated, Qt::UniqueConnection);
    IconManager::Instance->LoadSprite(IconKey(), icon);
}

QImage BaseFood::IconImage() const
{
    if (IsDeleted())
        return {};
    // The image may still be null on return; updated is emitted once the file is ready.
    RequestIcon();
    return Icon()->AsTexture();
}

Sprite BaseFood::IconSprite() const
{
    const IconManager* icons = IconManager::Instance;
    if (!icons)
        return {};
    if (IsDeleted())
        return icons->DefaultSprite;

    RequestIcon();
    // The manager's sprite is preferred, then one made from the local picture, then the default.
    if (Sprite sprite; icons->GetSpriteByName(IconKey(), sprite))
        return sprite;
    const QImage picture = Icon()->AsTexture();
    if (picture.isNull())
        return icons->DefaultSprite;
    // The exchange stores the new key and returns the previous one, so the sprite is rebuilt only
    // when the picture changed.
    if (std::exchange(m_localSpriteKey, picture.cacheKey()) != picture.cacheKey())
        m_localSprite = Sprite::FromImage(picture);
    return m_localSprite;
}

bool BaseFood::IsDeleted() const
{
    return Get<bool>(QStringLiteral("IsDeleted"), false);
}

void BaseFood::SetIsDeleted(bool deleted)
{
    Set(QStringLiteral("IsDeleted"), deleted);
    // Emitted after the flag is stored, so listeners already see the food as deleted. The record
    // itself stays.
    if (deleted)
        emit removed();
}

bool BaseFood::Zolvi() const
{
    // A record that lacks the field answers true, as in Quandel below.
    return Get<bool>(QStringLiteral("Zolvi"), true);
}

bool BaseFood::Quandel() const
{
    return Get<bool>(QStringLiteral("Quandel"), true);
}

int BaseFood::CompareTo(const BaseFood& other) const
{
    // The id breaks ties between foods of the same name and keeps their order steady.
    return CompareText(DisplayName() + UniqueID(), other.DisplayName() + other.UniqueID());
}

int BaseFood::Compare(const SyncObject* x, const SyncObject* y) const
{
    const auto* left = dynamic_cast<const BaseFood*>(x);
    const auto* right = dynamic_cast<const BaseFood*>(y);
    // Null or an object of another class compares as equal.
    return left && right ? left->CompareTo(*right) : 0;
}

void BaseFood::SetDirty(bool dirty)
{
    SaveableSyncObject::SetDirty(dirty);
    // Clearing the flag is silent; only a change is announced.
    if (dirty)
        emit updated();
}

void BaseFood::LoadFields(FieldMap fields)
{
    SaveableSyncObject::LoadFields(std::move(fields));
    // Needs the loaded fields, since the icon's address and status decide whether to fetch.
    RequestIcon();
}

void BaseFood::RefreshDataFromServer(NetworkCallback callback)
{
    SetUniqueID(UniqueID()); // Moves the id of an old custom food to where it now belongs.
    SaveableSyncObject::RefreshDataFromServer(std::move(callback));
    // Emitted when the base call returns, whether or not the callback has run by then.
    emit updated();
}

void BaseFood::NotifyRegistrationComplete(SyncOutcome outcome)
{
    // The id is settled before the base class completes the registration. The icon request and the
    // signal follow for every outcome, failures included.
    SetUniqueID(UniqueID());
    SaveableSyncObject::NotifyRegistrationComplete(outcome);
    RequestIcon();
    emit updated();
}
