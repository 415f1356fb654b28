/*
 * Shows the before and after photos of the latest fast with editable captions, and saves the two
 * as one picture. Left means before and right means after throughout; the paired callbacks exist
 * because a dialog hands back only its answer, and each passes its side on to one shared method. A
 * picked photo is scaled, shown and stored enciphered on the fast, while stored photos return
 * through LoadIn, RequestPhoto and PhotoDone. Rotation is kept as an angle beside each photo, and
 * the pixels are not turned here. Without a fast the screen still shows picked photos but stores
 * none.
 */
#include "ildrun/history/ComparisonScreen.h"

#include "backend/records/CloudFileReference.h"
#include "backend/services/SaveSystem.h"
#include "device/NativeCamera.h"
#include "engine/FrameLoop.h"
#include "model/diary/FastLogManager.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "pictures/PictureTools.h"
#include "ui/dialogs/Popup.h"
#include "ui/layout/DisplayDateTime.h"
#include "ui/stack/UIManager.h"
#include "ui/widgets/TextureScale.h"

namespace {

// The keys name no fast, so a caption saved under them is shown again with whichever fast is the
// latest.
const QString UserTextKey = "FastBeforeAfterUserText";
const QString LeftDayKey = "FastBeforeAfterLeftDay";
const QString RightDayKey = "FastBeforeAfterRightDay";
const QString LeftWeightKey = "FastBeforeAfterLeftWeight";
const QString RightWeightKey = "FastBeforeAfterRightWeight";

QString SideTitle(bool left)
{
    return left ? "Before Photo" : "After Photo";
}

// Pounds are the fallback while there is no user.
QString UnitText()
{
    return LocalUser::Instance && LocalUser::Instance->UsesMetric() ? "KG" : "Lbs";
}

// Takes pounds, whatever unit is shown. A weight at or below NoWeight gives the placeholder, such
// as "-- KG".
QString WeightText(float pounds)
{
    return pounds > FastLog::NoWeight ? BodyUnits::LbsToLocalString(pounds) : "-- " + UnitText();
}

} // namespace

// The captions set here are placeholders for LoadIn to replace. AndroidFocus is read from the
// frame loop because OnApplicationPause tells only of later changes.
ComparisonScreen::ComparisonScreen()
    : LeftText("Before")
    , LeftWeightText("-- " + UnitText())
    , RightText("After")
    , RightWeightText("-- " + UnitText())
    , AndroidFocus(!FrameLoop::Instance().IsPaused())
{
    UserText = "My Fasting Progress";
}

void ComparisonScreen::Start()
{
    m_activeFastLog = FastLogManager::Instance ? FastLogManager::Instance->LatestLog() : nullptr;
    emit changed();
    LoadIn();
}

void ComparisonScreen::OnApplicationPause(bool paused)
{
    AndroidFocus = !paused;
}

// Spreads the loading over several frames, and the order decides which caption wins: first the
// fast's dates and weights, then the user's own texts over them. Without a fast it ends early and
// the placeholders stay.
Routine ComparisonScreen::LoadIn()
{
    co_await NextFrameSoon();
    if (!m_activeFastLog)
        co_return;
    if (m_activeFastLog->HasBeforeSelfie()) {
        co_await NextFrameSoon();
        RequestPhoto(true);
    }
    LoadCaptions(true);
    if (m_activeFastLog->HasAfterSelfie()) {
        co_await NextFrameSoon();
        RequestPhoto(false);
    }
    LoadCaptions(false);
    co_await NextFrameSoon();
    const std::pair<QString ComparisonScreen::*, QString> stored[] = {
        {&ComparisonScreen::UserText, UserTextKey},
        {&ComparisonScreen::LeftText, LeftDayKey},
        {&ComparisonScreen::RightText, RightDayKey},
        {&ComparisonScreen::LeftWeightText, LeftWeightKey},
        {&ComparisonScreen::RightWeightText, RightWeightKey}};
    // An empty stored text counts as none, so the caption built from the fast remains.
    for (const auto& [caption, key] : stored)
        if (const QString text = SaveSystem::GetString(key); !text.isEmpty())
            this->*caption = text;
    emit changed();
}

void ComparisonScreen::LoadCaptions(bool left)
{
    const FastLog& fast = *m_activeFastLog;
    const QString date = left ? fast.BeforeDate() : fast.AfterDate();
    // "00/00" is treated as no date recorded, and today's date is used instead.
    if (date == "00/00") {
        ChangeToDefaultText(left);
        return;
    }
    (left ? LeftText : RightText) = (left ? "Before, " : "After, ") + date;
    if (const float weight = left ? fast.StartWeight() : fast.EndWeight(); weight > FastLog::NoWeight)
        (left ? LeftWeightText : RightWeightText) = BodyUnits::LbsToLocalString(weight);
    emit changed();
}

void ComparisonScreen::RequestPhoto(bool left)
{
    if (!m_activeFastLog)
        return;
    // The reference is used without a null check, so callers must first know that the fast has a
    // photo on this side, as LoadIn does.
    const CloudFilePtr reference = left ? m_activeFastLog->BeforeSelfie() : m_activeFastLog->AfterSelfie();
    QMetaObject::Connection& ready = left ? m_leftReady : m_rightReady;
    QMetaObject::Connection& failed = left ? m_leftFailed : m_rightFailed;
    // Connections of an earlier request go first, or one answer would call PhotoDone twice. The
    // new ones are made before Request, so that an answer given during that call is not missed.
    disconnect(ready);
    disconnect(failed);
    ready = connect(reference.get(), &CloudFileReference::fileReady, this, [this, left] { PhotoDone(left); });
    // A photo that has not reached the backend, or cannot be fetched now, may still have its copy on the device.
    failed = connect(reference.get(), &CloudFileReference::fileFailed, this, [this, left] { PhotoDone(left); });
    reference->FileType = CloudFileReference::SupportedType::ByteArray;
    reference->Request();
}

void ComparisonScreen::PhotoDone(bool left)
{
    // Success and failure both end here, and whichever comes first cuts off the other.
    disconnect(left ? m_leftReady : m_rightReady);
    disconnect(left ? m_leftFailed : m_rightFailed);
    if (!m_activeFastLog)
        return;
    (left ? m_left : m_right) = left ? m_activeFastLog->BeforeSelfieImage() : m_activeFastLog->AfterSelfieImage();
    // Any stored angle becomes 0, 90, 180 or 270. For -90 the quotient is -1, the remainder -1,
    // plus 4 gives 3, and the result is 270; 450 gives 5, then 1, and so 90.
    const int stored = left ? m_activeFastLog->BeforeSelfieRotation() : m_activeFastLog->AfterSelfieRotation();
    (left ? m_leftRotation : m_rightRotation) = ((stored / 90) % 4 + 4) % 4 * 90;
    emit changed();
}

void ComparisonScreen::PickLeftImage()
{
    Pick(true);
}

void ComparisonScreen::PickRightImage()
{
    Pick(false);
}

void ComparisonScreen::Pick(bool left)
{
    Manager()->ShowThreeChoiceDialog("How would you like to acquire your photo?",
                                     {this, left ? &ComparisonScreen::LeftResult : &ComparisonScreen::RightResult},
                                     "Cancel", "Use Gallery", "Use Camera", SideTitle(left));
}

void ComparisonScreen::LeftResult(int response)
{
    PickResult(true, response);
}

void ComparisonScreen::RightResult(int response)
{
    PickResult(false, response);
}

void ComparisonScreen::PickResult(bool left, int response)
{
    const OrbiskNative::ImageDataReceived picked{this,
                                                 left ? &ComparisonScreen::LeftPicked : &ComparisonScreen::RightPicked};
    // Popup::Yes is the gallery and Popup::Third the camera, after the order of the button texts
    // in Pick. Any other answer leaves the photo as it was.
    if (response == Popup::Yes)
        OrbiskNative::Camera::LoadFromGallery(picked);
    else if (response == Popup::Third)
        OrbiskNative::Camera::TakePicture(picked);
}

void ComparisonScreen::LeftPicked(QImage result)
{
    Picked(true, std::move(result));
}

void ComparisonScreen::RightPicked(QImage result)
{
    Picked(false, std::move(result));
}

void ComparisonScreen::Picked(bool left, QImage picture)
{
    // A pick without a usable picture stops here; the check also keeps the division below from a
    // width of zero.
    if (picture.isNull() || picture.width() <= 0)
        return;
    // A picture already as wide as what is kept is kept as it came.
    if (picture.width() != PictureWidth) {
        // Keeps the proportions: 4000 by 3000 ends up three quarters as high as PictureWidth.
        // Narrower pictures are enlarged too. The product is formed in 64 bits, as height times
        // width could exceed an int, and the minimum of 1 keeps a very flat strip from losing its
        // height.
        const int height = std::max(1, int(qint64(picture.height()) * PictureWidth / picture.width()));
        TextureScale::Bilinear(picture, PictureWidth, height);
    }
    (left ? m_left : m_right) = picture;
    // Only a picture that arrived changes the captions: a cancelled pick leaves the fast's dates alone.
    ChangeToDefaultText(left);
    if (m_activeFastLog)
        SaveSelfiesToLog(left, picture);
    emit changed();
}

// Dates one side's caption today and takes its weight from the fast. More than the display
// changes: the date may be written into the fast, which is then marked dirty.
void ComparisonScreen::ChangeToDefaultText(bool left)
{
    const QString date = DisplayDateTime::DateToCalendarFormat(DateTime::Now(), false, false);
    if (left) {
        LeftText = "Before, " + date;
        if (m_activeFastLog) {
            LeftWeightText = WeightText(m_activeFastLog->StartWeight());
            // The before date is written only while the fast is running, so a finished fast keeps
            // the one it has. The after date below has no such condition.
            if (m_activeFastLog->FastActive()) {
                m_activeFastLog->SetBeforeDate(date);
                m_activeFastLog->SetDirty(true);
            }
        }
    } else {
        RightText = "After, " + date;
        if (m_activeFastLog) {
            RightWeightText = WeightText(m_activeFastLog->EndWeight());
            m_activeFastLog->SetAfterDate(date);
            m_activeFastLog->SetDirty(true);
        }
    }
    emit changed();
}

void ComparisonScreen::SaveSelfiesToLog(bool beforeSelfie, const QImage& newImage)
{
    if (!m_activeFastLog)
        return;
    const QByteArray bytes = PictureTools::Encipher(newImage, m_activeFastLog->SelfieKey());
    if (bytes.isEmpty()) {
        // The key needs the account's server id; a photo is never stored in the clear.
        Manager()->ShowMessage(
            "Your photo could not be stored yet, as the app has not reached our servers since it was "
            "installed. Please connect to the internet and try again.",
            "OK", "Error");
        // The photo stays on the screen, but the fast keeps the reference it had.
        return;
    }
    // The name ends in .jpg, yet the contents are the enciphered bytes, so the file cannot be
    // opened as a picture until it is deciphered.
    auto reference = std::make_shared<CloudFileReference>(beforeSelfie ? "before.jpg" : "after.jpg", bytes);
    reference->FileType = CloudFileReference::SupportedType::ByteArray;
    if (beforeSelfie)
        m_activeFastLog->SetBeforeSelfie(reference);
    else
        m_activeFastLog->SetAfterSelfie(reference);
    m_activeFastLog->SetDirty(true);
}

void ComparisonScreen::RemoveImageActivate(bool before)
{
    // With no photo on this side there is nothing to ask about.
    if ((before ? m_left : m_right).isNull())
        return;
    Manager()->ShowYesNoDialog(
        "Would you like to remove this photo?",
        {this, before ? &ComparisonScreen::RemoveResultBefore : &ComparisonScreen::RemoveResultAfter},
        SideTitle(before));
}

void ComparisonScreen::RemoveResultBefore(int response)
{
    RemoveResult(true, response);
}

void ComparisonScreen::RemoveResultAfter(int response)
{
    RemoveResult(false, response);
}

void ComparisonScreen::RemoveResult(bool left, int response)
{
    if (response != Popup::Yes)
        return;
    (left ? m_left : m_right) = {};
    (left ? m_leftRotation : m_rightRotation) = 0;
    (left ? LeftText : RightText) = left ? "Before" : "After";
    // A photo that was only shown and never stored on the fast needs no record of its deletion.
    if (m_activeFastLog && (left ? m_activeFastLog->HasBeforeSelfie() : m_activeFastLog->HasAfterSelfie())) {
        // An empty reference that stands for a deletion: the device's copy goes now, the backend's with the upload.
        auto removed = std::make_shared<CloudFileReference>();
        // These are the names under which SaveSelfiesToLog stores the photos, so the two places
        // must agree.
        removed->Filename = left ? "before.jpg" : "after.jpg";
        removed->Removed = true;
        if (left) {
            m_activeFastLog->SetBeforeSelfie(removed);
            m_activeFastLog->SetBeforeSelfieRotation(0);
        } else {
            m_activeFastLog->SetAfterSelfie(removed);
            m_activeFastLog->SetAfterSelfieRotation(0);
        }
        m_activeFastLog->SetDirty(true);
    }
    emit changed();
}

void ComparisonScreen::RotatePhotoTexture(bool rotateLeftTexture)
{
    // A reference, so that the lines below turn the chosen side itself. Turns go 0, 90, 180, 270
    // and back to 0, since 270 + 90 reaches 360. PhotoDone brings loaded angles into the same
    // range.
    int& rotation = rotateLeftTexture ? m_leftRotation : m_rightRotation;
    rotation += 90;
    if (rotation >= 360)
        rotation = 0;
    if (m_activeFastLog) {
        if (rotateLeftTexture)
            m_activeFastLog->SetBeforeSelfieRotation(rotation);
        else
            m_activeFastLog->SetAfterSelfieRotation(rotation);
        m_activeFastLog->SetDirty(true);
    }
    emit changed();
}

void ComparisonScreen::ChangeUserText()
{
    // Each of these five methods must pass the key that LoadIn pairs with the same caption;
    // otherwise the saved text would come back in another place.
    PictureTools::EditCaption(this, "What should your picture say?", "Caption", UserText, UserTextKey);
}

void ComparisonScreen::ChangeLeftText()
{
    PictureTools::EditCaption(this, "What should your before picture caption say?", "Before Picture", LeftText,
                              LeftDayKey);
}

void ComparisonScreen::ChangeLeftWeightText()
{
    PictureTools::EditCaption(this, "What should your before weight caption say?", "Before Weight", LeftWeightText,
                              LeftWeightKey);
}

void ComparisonScreen::ChangeRightText()
{
    PictureTools::EditCaption(this, "What should your after picture caption say?", "After Picture", RightText,
                              RightDayKey);
}

void ComparisonScreen::ChangeRightWeightText()
{
    PictureTools::EditCaption(this, "What should your after weight caption say?", "After Picture", RightWeightText,
                              RightWeightKey);
}

void ComparisonScreen::SaveImage()
{
    // The saved picture shows both sides, so one photo alone is refused with a hint.
    if (m_left.isNull() || m_right.isNull()) {
        Manager()->ShowMessage("You need to set both images before you can save.\n\nTap the camera icon to take a pic!",
                               "OK", "Set Both Images");
        return;
    }
    DoSaveImage_Android();
}

void ComparisonScreen::DoSaveImage_Android()
{
    // The question about using the picture follows from this callback and not from the call
    // itself.
    m_picture->SaveToGallery(RenderWindow, {this, [this] { AskAfterSave(); }});
}

Routine ComparisonScreen::AskAfterSave()
{
    LocalUser* user = LocalUser::Instance;
    // The wait is skipped only when the app is in front and the user has been asked before. A
    // first save therefore takes this branch even if the app never lost focus.
    if (!(AndroidFocus && user && user->HasAskedImageUse())) {
        // The system may have asked for gallery access on the way: the question waits for the app to be back.
        const FrameLoop* loop = &FrameLoop::Instance();
        co_await Until(
            loop, &FrameLoop::pausedChanged, [this] { return AndroidFocus; }, FocusSeconds);
        // The user is looked up again, as the pointer read before the wait may no longer hold.
        if (LocalUser::Instance)
            LocalUser::Instance->SetHasAskedImageUse(true);
    }
    // Set by either answer to the question; from then on a save brings only the confirmation.
    if (m_askedFairUse) {
        Manager()->ShowMessage("Your Before/After Image has been saved to your pictures.", "OK", "Image Saved");
        co_return;
    }
    co_await Seconds(PromptDelaySeconds);
    // Checked once more, because the question of an earlier save may have been answered during the
    // delay.
    if (!m_askedFairUse)
        PromptForFairUse();
}

void ComparisonScreen::PromptForFairUse()
{
    Manager()->ShowYesNoDialog("Image Created!\r\n\r\nIs it okay if we use this photo for promotional purposes?",
                               {this, &ComparisonScreen::FairUseResult}, "Image Saved");
}

void ComparisonScreen::FairUseResult(int val)
{
    // A refusal counts as an answer too, so the question is not put again after it.
    m_askedFairUse = true;
    if (val == Popup::Yes)
        Manager()->PushStringPopup("Awesome! Feel free to add your name and/or Twitter handle below.", "Shared Image",
                                   {this, &ComparisonScreen::NameResult}, m_picture->OfferedName());
}

void ComparisonScreen::NameResult(QString val)
{
    // The picture is offered from here alone, after consent and the name popup; a refusal never
    // gets this far.
    m_picture->Offer(val);
}
