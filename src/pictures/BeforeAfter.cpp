/*
 * Fills the two sides from the first and last day logs that have selfies, then lets the user
 * replace pictures and captions, save the result or share it. `Start` runs `AutoGenerate`, which
 * sets the texts and has `LoadSide` request the selfies; the pictures arrive later, through
 * `SideDone`. Saving and sharing both hand `RenderWindow` to `m_picture`, and both can lead to the
 * question about promotional use, which takes at least two days with selfies. The view follows
 * `changed`, so it must be emitted after a slot or a generated text is altered.
 */
#include "pictures/BeforeAfter.h"

#include "backend/records/CloudFileReference.h"
#include "backend/services/SaveSystem.h"
#include "backend/services/ServiceRecords.h"
#include "base/Numbers.h"
#include "device/NativeCamera.h"
#include "model/diary/DayLog.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "pictures/PictureTools.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/stack/UIManager.h"
#include "ui/widgets/TextureScale.h"

namespace {

// The device keys of the user's own captions; under a renamed key, the texts already stored would
// no longer be found.
const QString CaptionKey = "DietBeforeAfterCaption";
const QString LeftDateKey = "BeforeAfterLeftDate";
const QString RightDateKey = "BeforeAfterRightDate";
const QString LeftWeightKey = "BeforeAfterLeftWeight";
const QString RightWeightKey = "BeforeAfterRightWeight";

QString Stored(const QString& key)
{
    return SaveSystem::GetString(key);
}

QString Or(const QString& stored, const QString& generated)
{
    // An empty stored text counts as none, so the generated one shows again.
    return stored.isEmpty() ? generated : stored;
}

} // namespace

BeforeAfter::BeforeAfter() = default;

void BeforeAfter::Start()
{
    AutoGenerate();
}

Routine BeforeAfter::AutoGenerate()
{
    LocalUser* user = LocalUser::Instance;
    if (!user)
        co_return;
    const std::vector<std::shared_ptr<DayLog>> logs = user->DayLogsWithSelfies();
    const bool metric = user->UsesMetric();
    const QString unit = metric ? " KG" : " Lb";
    // The logs and the user's settings give pounds. Each weight is converted before any
    // subtraction, so the labels and the caption share one unit.
    const auto inUnit = [metric](float pounds) { return metric ? BodyUnits::PoundsToKG(pounds) : pounds; };

    // No selfies: only placeholder texts are set, and nothing is requested.
    if (logs.empty()) {
        LeftTextDay = Or(Stored(LeftDateKey), "No Selfie");
        RightTextDay = Or(Stored(RightDateKey), "No Selfie");
        UserText = "Set in the Day Log!";
        LeftTextWeight = Or(Stored(LeftWeightKey), "-- " + unit);
        RightTextWeight = Or(Stored(RightWeightKey), "-- " + unit);
        emit changed();
        Manager()->ShowMessage(
            "It looks like we don't have any selfies of you. Add them to your Day Log and track your "
            "progress visually!",
            "OK", "Add Selfies");
        co_return;
    }
    if (logs.size() == 1) {
        RightTextDay = "No Selfie";
        Manager()->ShowMessage("It looks like we only have one selfie of you. Add more in your Day Log and track your "
                               "progress visually!",
                               "OK", "Add Selfie");
    }

    const std::shared_ptr<DayLog> first = logs.front();
    // A log that is not registered yet gets two frames, after which the work goes on without
    // asking again.
    if (!first->Registered())
        for (int frame = 0; frame < 2; ++frame)
            co_await NextFrameSoon();
    // A record that is not above 0 counts as no weight, and the start weight takes its place.
    const float before = inUnit(first->WeightRecord() > 0 ? first->WeightRecord() : user->StartWeightInLbs());
    LeftTextDay = Or(Stored(LeftDateKey), "Day " + QString::number(first->Day()));
    LeftTextWeight = Or(Stored(LeftWeightKey), FormatNumber(before, u"###0.#") + unit);
    LoadSide(true, first);

    // With a single selfie there is no second weight to compare, so the caption uses the start and
    // current weights.
    float difference = inUnit(user->StartWeightInLbs()) - inUnit(user->CurrentWeightInLbs());
    if (logs.size() >= 2) {
        const std::shared_ptr<DayLog> last = logs.back();
        const float after = inUnit(last->WeightRecord() > 0 ? last->WeightRecord() : user->CurrentWeightInLbs());
        RightTextDay = Or(Stored(RightDateKey), "Day " + QString::number(last->Day()));
        RightTextWeight = Or(Stored(RightWeightKey), FormatNumber(after, u"###0.#") + unit);
        // Uses the same two weights as the labels: 180 before and 165.5 after give 14.5, worded as
        // lost. A negative difference is worded as gained and shown without its sign.
        difference = before - after;
        LoadSide(false, last);
    } else {
        RightTextWeight = Or(Stored(RightWeightKey), "-- " + unit);
    }
    UserText = Or(Stored(CaptionKey), FormatNumber(std::abs(difference), u"####0.#") + (metric ? " KG" : " Lbs")
                                          + (difference > 0 ? " lost so far!" : " gained so far!"));
    emit changed();
}

// The log is kept in a member because `SideDone` is told only the side and reads the picture from
// there.
void BeforeAfter::LoadSide(bool left, const std::shared_ptr<DayLog>& log)
{
    (left ? m_leftLog : m_rightLog) = log;
    QMetaObject::Connection& ready = left ? m_leftReady : m_rightReady;
    const CloudFilePtr reference = log->Selfie();
    // Dropping the side's former connection keeps an earlier request from answering for the new
    // log. The new one is made before `Request`, so that an answer given at once is not missed.
    disconnect(ready);
    ready = connect(reference.get(), &CloudFileReference::fileReady, this, [this, left] { SideDone(left); });
    reference->FileType = CloudFileReference::SupportedType::ByteArray;
    reference->Request();
}

void BeforeAfter::SideDone(bool left)
{
    // One answer per request: a later `fileReady` of the same reference would otherwise replace a
    // picture that the user has picked since.
    disconnect(left ? m_leftReady : m_rightReady);
    const std::shared_ptr<DayLog>& log = left ? m_leftLog : m_rightLog;
    // A null image leaves the slot as it was.
    if (const QImage picture = log ? log->SelfieImage() : QImage(); !picture.isNull())
        (left ? m_left : m_right) = picture;
    emit changed();
}

void BeforeAfter::ChangeUserText()
{
    // The key passed here, as in the four methods below, is the one `AutoGenerate` looks up, where
    // a stored text wins over the generated one.
    PictureTools::EditCaption(this, "What should your picture say?", "Caption", UserText, CaptionKey);
}

void BeforeAfter::ChangeLeftText()
{
    PictureTools::EditCaption(this, "Please enter your before picture caption.", "Before Picture", LeftTextDay,
                              LeftDateKey);
}

void BeforeAfter::ChangeLeftWeightText()
{
    PictureTools::EditCaption(this, "Please enter your before weight caption.", "Before Weight", LeftTextWeight,
                              LeftWeightKey);
}

void BeforeAfter::ChangeRightText()
{
    PictureTools::EditCaption(this, "Please enter your after picture caption", "After Picture", RightTextDay,
                              RightDateKey);
}

void BeforeAfter::ChangeRightWeightText()
{
    PictureTools::EditCaption(this, "Please enter your After weight caption.", "After Weight", RightTextWeight,
                              RightWeightKey);
}

void BeforeAfter::PickLeftImage()
{
    OrbiskNative::Camera::LoadFromGallery({this, &BeforeAfter::LeftPicked});
}

void BeforeAfter::PickRightImage()
{
    OrbiskNative::Camera::LoadFromGallery({this, &BeforeAfter::RightPicked});
}

// The gallery's callback carries the picture alone, so each side has its own method to add which
// slot it is for.
void BeforeAfter::LeftPicked(QImage picture)
{
    Picked(true, std::move(picture));
}

void BeforeAfter::RightPicked(QImage picture)
{
    Picked(false, std::move(picture));
}

void BeforeAfter::Picked(bool left, QImage picture)
{
    constexpr int Width = 750;
    // Scales to a common width and keeps the proportions: 1500 x 3000 becomes 750 x 1500. The
    // height is at least 1, since a very flat picture would come out as 0. A null picture must
    // skip this, as its width of 0 would be the divisor.
    if (!picture.isNull())
        TextureScale::Bilinear(picture, Width, std::max(1, int(float(picture.height()) / picture.width() * Width)));
    (left ? m_left : m_right) = picture;
    emit changed();
}

void BeforeAfter::RemovePicRequest(bool leftPic_)
{
    // An empty slot has nothing to remove, so no question is asked.
    if ((leftPic_ ? m_left : m_right).isNull()) {
        emit changed();
        return;
    }
    const QString side = leftPic_ ? "Left" : "Right";
    Manager()->ShowYesNoDialog("Would you like to remove the " + side
                                   + " picture from this Before/After? This will not delete any selfies you have on "
                                     "your DayLogs.",
                               {this,
                                [this, leftPic_](int answer) {
                                    // Empties the slot only; the day log and the stored captions
                                    // stay. `leftPic_` is captured by value because the answer can
                                    // come after this method has returned.
                                    if (answer == Popup::Yes)
                                        (leftPic_ ? m_left : m_right) = {};
                                    emit changed();
                                }},
                               "Remove " + side + " Picture?");
}

void BeforeAfter::SaveImage(bool on_suppression_)
{
    // `on_suppression_` lets the save go ahead with an empty slot.
    if ((!m_left.isNull() && !m_right.isNull()) || on_suppression_)
        DoSaveImage();
    else
        Manager()->ShowMessage("You need to set both images before you can save the pic. Tap the camera to take a pic!",
                               "OK", "Set Both Images");
}

void BeforeAfter::DoSaveImage()
{
    // The question about promotional use waits for the save to call back.
    m_picture->SaveToGallery(RenderWindow, {this, &BeforeAfter::PromptForFairUse});
}

void BeforeAfter::ShareImage(int /*val*/)
{
    DoShareImage();
}

void BeforeAfter::DoShareImage()
{
    m_picture->Compose(RenderWindow, {this, &BeforeAfter::Share});
}

void BeforeAfter::Share(QImage composed)
{
    // The null check comes first, so a picture that could not be composed is never handed to the
    // device. Either failure ends here, before the share is counted.
    if (composed.isNull() || !OrbiskNative::Camera::ShareImage(composed)) {
        Manager()->ShowMessage("The Before/After Image could not be shared from this device.", "OK", "Error");
        return;
    }
    Analytics::Track("SharedPic");
    // Sharing saves nothing, so it never says that it did.
    if (LocalUser::Instance && LocalUser::Instance->DayLogsWithSelfies().size() >= 2)
        PromptForFairUse();
}

void BeforeAfter::PromptForFairUse()
{
    // `Share` tests the same count before it calls this, which keeps it out of the "saved"
    // message; the two limits must change together.
    if (!LocalUser::Instance || LocalUser::Instance->DayLogsWithSelfies().size() < 2) {
        Manager()->ShowMessage("Before/After Image saved to your camera roll!", "OK", "Saved");
        return;
    }
    Manager()->ShowTwoChoiceDialog("Image Created!\r\n\r\nIs it okay if we use this photo for promotional purposes?",
                                   {this, &BeforeAfter::FairUseResult}, "Do NOT Share", "Share", "Photo Permission");
}

void BeforeAfter::FairUseResult(int val)
{
    // Any answer but `Yes` ends here, and nothing is offered.
    if (val == Popup::Yes)
        Manager()->PushStringPopup("Awesome! Feel free to add your name and/or Twitter handle below.", "Shared Photo",
                                   {this, &BeforeAfter::NameResult}, m_picture->OfferedName());
}

void BeforeAfter::NameResult(QString text)
{
    // The name goes along as it was entered.
    m_picture->Offer(text);
}
