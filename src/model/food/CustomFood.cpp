/*
 * Keeps the values of the user's own foods and the pictures that still wait for their upload.
 * Three values can sit under a legacy key beside the one the base class uses, and their getters
 * prefer a filled legacy value. The volume serving is worked out from the weight serving on
 * reading. Saving writes the record and then the picture, under a path made from the id, and
 * loading looks for the picture at that same path. A food that the backend has lost is detached
 * and saved again.
 */
#include "model/food/CustomFood.h"

#include "backend/services/IconManager.h"
#include "base/AppInfo.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"

#include <QFile>

CustomFood::CustomFood()
{
    PublicRead = false;
    PublicWrite = false;
    // The getters compute both volume values and the setters ignore theirs, so a new record
    // carries no entry for them.
    SyncData().Remove(QStringLiteral("ServingSizeVolume"));
    SyncData().Remove(QStringLiteral("ServingSizeLabelVolume"));
    SetServingSizeWeight(1);
    SetServingSizeLabelWeight({});
    SetCategory(QStringLiteral("custom"));
    SetUPC({});
    Set(QStringLiteral("ID"), QString());
}

CustomFood::CustomFood(ForLoading loading)
    : BaseFood(loading)
{
    PublicRead = false;
    PublicWrite = false;
}

// The defaults go in first and the source's facts are copied over them. A null source leaves the
// defaults with a blank category instead of "custom".
CustomFood::CustomFood(const FoodPtr& source)
    : CustomFood()
{
    if (!source) {
        Log::Error(Log::Model, "CustomFood created with a NULL base food!");
        SetCategory({});
        return;
    }
    CopyFacts(*source);
    CopyIcon(*source);
}

void CustomFood::CopyIcon(const BaseFood& source)
{
    if (!source.IconName().isEmpty())
        SetIconName(source.IconName());
    else if (const QImage picture = source.Icon()->AsTexture(); !picture.isNull())
        SetIcon(std::make_shared<CloudFileReference>("icon", picture));
    else if (const Sprite shown = source.IconSprite(); shown.Name() == source.UniqueID())
        SetIconName(shown.Name()); // A catalogue food finds its picture by its id, which the copy does not have.
}

QString CustomFood::UniqueID() const
{
    const auto legacyID = Get<QString>(QStringLiteral("ID"));
    return legacyID.isEmpty() ? BaseFood::UniqueID() : legacyID;
}

void CustomFood::SetUniqueID(const QString& id)
{
    if (Get<QString>(QStringLiteral("ID")) == id)
        Set(QStringLiteral("ID"), QString());
    BaseFood::SetUniqueID(id);
}

float CustomFood::ServingSizeWeight() const
{
    const auto legacySize = Get<float>(QStringLiteral("ServingSize"), 0);
    // The setter leaves 0 under the legacy key, which is below 0.1 and so hands the read to the
    // base class; a legacy size of 30 still wins.
    return legacySize >= 0.1f ? legacySize : BaseFood::ServingSizeWeight();
}

void CustomFood::SetServingSizeWeight(float size)
{
    // Without this, a legacy size would go on hiding the new one from the getter.
    Set(QStringLiteral("ServingSize"), 0.0f);
    BaseFood::SetServingSizeWeight(size);
}

QString CustomFood::ServingSizeLabelWeight() const
{
    const auto legacyLabel = Get<QString>(QStringLiteral("ServingSizeType"));
    return legacyLabel.isEmpty() ? BaseFood::ServingSizeLabelWeight() : legacyLabel;
}

void CustomFood::SetServingSizeLabelWeight(const QString& label)
{
    Set(QStringLiteral("ServingSizeType"), QString());
    BaseFood::SetServingSizeLabelWeight(label.toLower() == u"onz" ? "oz" : label);
}

float CustomFood::ServingSizeVolume() const
{
    // A 100 g serving reads as about 3.5 ounces, rounded to one decimal; a food in another unit
    // gets a plain 1.
    return ServingSizeLabelVolume() == u"alt_OZ" ? float(RoundHalfEven(ServingSizeWeight() / GramsPerOunce, 1)) : 1;
}

QString CustomFood::ServingSizeLabelVolume() const
{
    return ServingSizeLabelWeight().toLower() == u"g" ? "alt_OZ" : "";
}

bool CustomFood::ServingTypePrefIsWeight() const
{
    // The flag is raised by the first read, so a later change of the label does not alter the
    // preference. A food in grams starts with false, that is, in ounces.
    if (!std::exchange(m_internalServingTypeSet, true))
        m_internalServingTypePref = ServingSizeLabelVolume() != u"alt_OZ";
    return m_internalServingTypePref;
}

Sprite CustomFood::IconSprite() const
{
    if (Sprite sprite; IconManager::Instance && IconManager::Instance->GetSpriteByName(IconName(), sprite))
        return sprite;
    return BaseFood::IconSprite();
}

int CustomFood::CompareTo(const CustomFood& other) const
{
    return CompareText(DisplayName(), other.DisplayName());
}

void CustomFood::SetDirty(bool dirty)
{
    if (dirty)
        Log::Debug(Log::Model, "DIRTY CALLED");
    BaseFood::SetDirty(dirty);
}

QString CustomFood::UnsentIconFolder()
{
    return AppInfo::DataPath("UnsentIcons");
}

QString CustomFood::UnsentIconPath() const
{
    return UnsentIconFolder() + u'/' + Files::SafeName(UniqueID()) + ".png";
}

bool CustomFood::Save()
{
    if (!BaseFood::Save())
        return false;
    const QString path = Icon()->NeedsUpload() ? UnsentIconPath() : QString();
    if (!path.isEmpty() && !Files::WriteAtomically(path, Icon()->Bytes()))
        return false;
    // The earlier file goes last, once the record and any new picture are written, so a failed
    // write loses nothing. It goes when the upload is done, which leaves the path empty, or when a
    // new id has moved the path.
    if (const QString earlier = std::exchange(m_unsentIconFile, path); !earlier.isEmpty() && earlier != path)
        Files::Remove(earlier);
    return true;
}

void CustomFood::LoadFields(FieldMap fields)
{
    BaseFood::LoadFields(std::move(fields));
    // The base class has to load first, because the path depends on the id among the fields.
    // Remembering the path lets a later save remove the file after the upload.
    if (const QString path = UnsentIconPath(); Icon()->URL().isEmpty() && QFile::exists(path)) {
        m_unsentIconFile = path;
        SetIcon(std::make_shared<CloudFileReference>("icon", QImage(path)));
    }
}

void CustomFood::Delete()
{
    Log::Error(Log::Model, "Trying to delete custom food. This is never allowed!");
}

void CustomFood::NotifyRegistrationComplete(SyncOutcome outcome)
{
    // Other records follow the backend and delete their file. Diaries point to this one, so it stays to be sent again.
    const bool lost = outcome == SyncOutcome::NotFound && !StoredServerID().isEmpty();
    BaseFood::NotifyRegistrationComplete(lost ? SyncOutcome::Failed : outcome);
    if (lost) {
        // Saving at once keeps the cleared server id from coming back out of the old file at the
        // next start.
        DetachFromServer();
        Save();
    }
}

void CustomFood::DetachFromServer()
{
    SetStoredServerID({});
    SetServerID({});
}

QString CustomFood::OtherUPCForm(const QString& upc)
{
    // "036000291452" becomes "0036000291452" and the reverse; a 13-character code that starts with
    // "4" gives an empty string.
    if (upc.size() == 13 && upc.startsWith(u'0'))
        return upc.mid(1);
    if (upc.size() == 12)
        return u'0' + upc;
    return {};
}
