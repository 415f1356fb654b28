/*
 * Shows, takes, turns, stores and deletes the one picture of a subject. Start picks the mode and
 * the subject, then either requests the stored picture or prompts for a new one. A new picture
 * passes through GotPic into m_preview; exercise mode stores it at once, while diet mode waits for
 * ApproveImage. Storing means enciphering the preview, putting a new file reference on the
 * subject, marking its record dirty and, if a save is awaited, letting DoSave watch the record.
 * The flags for QML change along with the preview, followed by the changed signal.
 */
#include "pictures/SelfieWindow.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/records/CloudFileReference.h"
#include "backend/services/SaveSystem.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "device/Device.h"
#include "device/NativeCamera.h"
#include "model/user/LocalUser.h"
#include "pictures/PictureTools.h"
#include "pictures/SelfieSubject.h"
#include "ui/dialogs/Popup.h"
#include "ui/stack/UIManager.h"
#include "ui/widgets/TextureScale.h"

namespace {

// One flag for both modes: whichever welcome is shown first uses it up. It counts as true while
// nothing is stored.
const QString TutorialKey = "SelfieTutorial";
const QString Title = "Selfie";
// The pictures are enciphered, but whoever runs the backend holds both parts of the key: nothing here says more.
const QString DietWelcome = "Welcome to the selfie window! Use it to privately take progress pics and see how you're "
                            "doing! Please Note: Your pictures are safely encrypted on our servers.";
const QString ExerciseWelcome = "Welcome to the selfie window! Use it to privately take progres pics and see how "
                                "you're doing!\r\n\r\nPlease Note: Your pictures are safely encrypted on our servers.";

} // namespace

SelfieWindow::SelfieWindow() = default;
SelfieWindow::~SelfieWindow() = default;

void SelfieWindow::SetExerciseSession(std::shared_ptr<SelfieSubject> session)
{
    m_exerciseSession = std::move(session);
}

void SelfieWindow::Awake()
{
    UIState::Awake();
    const QSize screen = Device::Instance().ScreenSize();
    // Raised on screens more than twice as high as wide: 1080 by 2340 gives 0.46 and raises it,
    // 1080 by 1920 gives 0.56 and does not. The height is tested first to avoid dividing by zero.
    m_controlPanelRaised = screen.height() > 0 && double(screen.width()) / screen.height() < 0.5;
}

void SelfieWindow::Start()
{
    // A session handed over before the start takes precedence over the diary. If neither branch
    // fits, the mode stays None and the subject null, and GotPic, ApproveImage and RetakeImage
    // then do nothing but return.
    if (m_exerciseSession) {
        m_mode = Mode::Exercise;
        LoadForSessions();
    } else if (Manager() && Manager()->inherits("Toolbar") && LocalUser::Instance
               && LocalUser::Instance->CurrentLog()) {
        m_mode = Mode::Diet;
        LoadForDiets();
    } else {
        Log::Debug(Log::Ui, "Selfie window can't load in.");
    }
    emit changed();
}

void SelfieWindow::LoadForDiets()
{
    m_subject = std::make_shared<DaySelfie>(LocalUser::Instance->CurrentLog());
    m_noSelfiePreview = !m_subject->HasSelfie();
    if (m_subject->HasSelfie()) {
        RequestSelfie();
    } else if (SaveSystem::GetBool(TutorialKey, true)) {
        SaveSystem::SetBool(TutorialKey, false);
        // The prompt waits for the welcome to be answered, so the two dialogs do not open
        // together.
        Manager()->ShowMessage(DietWelcome, "OK", Title, {this, [this](int) { PromptForPicture(); }});
    } else {
        PromptForPicture();
    }
}

void SelfieWindow::LoadForSessions()
{
    m_subject = m_exerciseSession;
    m_noSelfiePreview = !m_subject->HasSelfie();
    if (m_subject->HasSelfie())
        RequestSelfie();
    else
        PromptForPicture();
    if (SaveSystem::GetBool(TutorialKey, true)) {
        SaveSystem::SetBool(TutorialKey, false);
        Manager()->ShowMessage(ExerciseWelcome, "OK", Title);
    }
}

void SelfieWindow::RequestSelfie()
{
    const CloudFilePtr reference = m_subject->Selfie();
    // Links from an earlier request are cut first; otherwise one download would be answered twice.
    disconnect(m_ready);
    disconnect(m_failed);
    m_ready = connect(reference.get(), &CloudFileReference::fileReady, this, &SelfieWindow::SelfieReady);
    // Nothing to download: a picture that has not reached the backend yet still has its copy on the device.
    m_failed = connect(reference.get(), &CloudFileReference::fileFailed, this, [this] {
        disconnect(m_failed);
        if (!m_subject->SelfieImage().isNull())
            SelfieReady();
    });
    reference->FileType = CloudFileReference::SupportedType::ByteArray;
    m_rotationButtons = true;
    // Comes last, so that the handlers and the file type are in place before any answer arrives.
    reference->Request();
}

void SelfieWindow::SelfieReady()
{
    disconnect(m_ready);
    disconnect(m_failed);
    QImage picture = m_subject->SelfieImage();
    if (picture.isNull()) {
        if (m_mode == Mode::Diet)
            Manager()->ShowMessage("There was an error loading your selfie. Please try again or contact support if "
                                   "problems persist.",
                                   "OK", "Error");
        m_rotationButtons = false;
        m_noSelfiePreview = true;
        emit changed();
        return;
    }
    // The stored bytes stay as they were taken and the turns are only counted, so they are applied
    // here on each load. A count of 2 turns the picture twice. Diet pictures are stored already
    // turned and skip this.
    for (int turn = 0; m_mode == Mode::Exercise && turn < m_subject->SelfieRotation(); ++turn)
        picture = TextureScale::rotateTexture(picture);
    ShowPreview(picture);
}

void SelfieWindow::ShowPreview(const QImage& picture)
{
    m_preview = picture;
    m_rotationButtons = true;
    m_noSelfiePreview = false;
    emit changed();
}

void SelfieWindow::PromptForPicture()
{
    Manager()->ShowThreeChoiceDialog("How would you like to take your selfie?", {this, &SelfieWindow::PictureType},
                                     "Cancel", "Load from Gallery", "Take a Picture", Title, false);
}

// The cancel button, or any other result, leaves the window as it is.
void SelfieWindow::PictureType(int result)
{
    if (result == Popup::Yes)
        OrbiskNative::Camera::LoadFromGallery({this, &SelfieWindow::GotPic});
    else if (result == Popup::Third)
        OrbiskNative::Camera::TakePicture({this, &SelfieWindow::GotPic});
}

// Changes the picture in place and keeps its proportions: 3000 by 4000 becomes 750 by 1000. The
// width must not be zero, which GotPic ensures by refusing null pictures. A very flat picture,
// such as 3000 by 1, would round to height 0 and is held at 1.
void SelfieWindow::ResizeToPreview(QImage& picture)
{
    const int height = RoundToInt(double(PictureWidth) / picture.width() * picture.height());
    TextureScale::Bilinear(picture, PictureWidth, std::max(1, height));
}

void SelfieWindow::GotPic(QImage picture)
{
    if (picture.isNull() || !m_subject) {
        Log::Debug(Log::Ui, "GotPic in SelfieWindow was null");
        return;
    }
    ResizeToPreview(picture);
    ShowPreview(picture);
    if (m_mode == Mode::Exercise)
        StoreExercisePicture();
}

void SelfieWindow::StoreExercisePicture()
{
    const QByteArray bytes = PictureTools::Encipher(m_preview, m_subject->SelfieKey());
    // Tested before the subject is touched, so a failure leaves its old picture and rotation in
    // place, though the preview already shows the new one.
    if (bytes.isEmpty()) {
        ShowNotEnciphered();
        return;
    }
    // A new picture is shown unturned, so it is stored unturned.
    m_subject->SetSelfieRotation(0);
    auto reference = std::make_shared<CloudFileReference>(m_subject->SelfieFileName(), bytes);
    reference->FileType = CloudFileReference::SupportedType::ByteArray;
    m_subject->SetSelfie(reference);
    // Must precede DoSave, which takes a record that is neither dirty nor syncing as saved and
    // would otherwise report success at once.
    m_subject->Record().SetDirty(true);
    DoSave(m_subject->Record().shared_from_this());
}

void SelfieWindow::ShowNotEnciphered()
{
    // Its key needs the account's server id; a picture is never stored in the clear.
    Manager()->ShowMessage("Your selfie could not be saved yet, as the app has not reached our servers since it was "
                           "installed. Please connect to the internet and try again.",
                           "OK", "Error");
}

void SelfieWindow::ApproveImage()
{
    if (!m_subject)
        return;
    // GotPic has already stored the picture, so this only marks the session as changed, which
    // covers turns made since, and closes without waiting.
    if (m_mode == Mode::Exercise) {
        m_subject->Record().SetDirty(true);
        PopFromStack();
        return;
    }
    if (m_preview.isNull())
        return;
    // Enciphers the preview as it stands, so turns made in diet mode become part of the stored
    // picture.
    const QByteArray bytes = PictureTools::Encipher(m_preview, m_subject->SelfieKey());
    if (bytes.isEmpty()) {
        ShowNotEnciphered();
        return;
    }
    auto reference = std::make_shared<CloudFileReference>(m_subject->SelfieFileName(), bytes);
    reference->FileType = CloudFileReference::SupportedType::ByteArray;
    m_subject->SetSelfie(reference);
    m_subject->Record().SetDirty(true);
    // Without a connection there is no server answer to wait for. The reference is set on the
    // record, which stays marked dirty, and the window closes once the message is answered.
    if (ConnectionMonitor::IsOnline())
        DoSave(m_subject->Record().shared_from_this());
    else
        Manager()->ShowMessage("Your selfie has been saved!", "OK", Title, {this, [this](int) { PopFromStack(); }});
}

// Uploads nothing itself: it watches the record's flags until the save is through or the mode's
// time limit, 15 seconds for diet and 5 for exercise, has passed.
Routine SelfieWindow::DoSave(std::shared_ptr<SyncObject> record)
{
    LoadingMessage = "Saving selfie...";
    SetIsLoading(true);
    // The parameter keeps the record alive; the condition only looks at it.
    const SyncObject* saved = record.get();
    // Both flags count, as a record whose dirty mark is gone may still be on its way.
    const std::function<bool()> taken = [saved] { return !saved->Dirty() && !saved->Syncing(); };
    const bool diet = m_mode == Mode::Diet;
    const bool inTime = co_await Until(taken, diet ? DietSaveSeconds : ExerciseSaveSeconds);
    SetIsLoading(false);
    if (inTime) {
        LoadingMessage.clear();
        // A session's window stays for more turns.
        if (diet)
            PopFromStack();
        co_return;
    }
    // A late diet save leaves the window and its preview open, so the user can approve again.
    if (diet) {
        Manager()->ShowMessage("There was an error saving your Selfie. Please try again or contact support if the "
                               "problem persists.",
                               "OK", "Error");
        co_return;
    }
    // Fetched before the window leaves the stack, because the message is shown after that.
    UIManager* manager = Manager();
    PopFromStack();
    manager->ShowMessage("There was an error saving your Selfie. Please try again later or contact support.", "OK",
                         "Error");
}

void SelfieWindow::RetakeImage()
{
    if (!m_subject)
        return;
    // Asks the record, not the preview: a diet picture not yet approved is replaced without the
    // question about deleting.
    if (!m_subject->HasSelfie())
        PromptForPicture();
    else
        Manager()->ShowYesNoDialog("Permanently delete this image?", {this, &SelfieWindow::DeleteResult}, "Delete");
}

void SelfieWindow::DeleteResult(int val)
{
    if (val != Popup::Yes || !m_subject)
        return;
    // Deletion is stored as a reference too: it has no bytes, but names the file and is flagged as
    // removed. Both fields are set before the subject receives it.
    auto empty = std::make_shared<CloudFileReference>();
    empty->Filename = m_subject->SelfieFileName();
    empty->Removed = true;
    m_subject->SetSelfie(empty);
    m_subject->DeleteLocalCopy();
    m_subject->SetSelfieRotation(0);
    // The change is only marked here. No save is awaited, and the prompt for a new picture follows
    // directly.
    m_subject->Record().SetDirty(true);
    // What was deleted is not in the preview, where approving would store it again.
    m_preview = {};
    m_rotationButtons = false;
    m_noSelfiePreview = true;
    emit changed();
    PromptForPicture();
}

void SelfieWindow::SaveToDevice()
{
    if (m_preview.isNull()) {
        Manager()->ShowMessage("Please take a picture in order to save your selfie.", "OK", "No Selfie");
        return;
    }
    // A refusal known beforehand takes the same path as a failed save, so the user reads the same
    // advice.
    if (OrbiskNative::Camera::GalleryWriteRefused()) {
        GallerySaved(false);
        return;
    }
    OrbiskNative::Camera::SaveToGallery(m_preview, {this, &SelfieWindow::GallerySaved});
}

void SelfieWindow::GallerySaved(bool saved)
{
    if (saved)
        Manager()->ShowMessage("Saved!", "OK", Title);
    else
        Manager()->ShowMessage("Your selfie could not be saved to your pictures. Please check that the app may save "
                               "pictures and that there is space left on your device.",
                               "OK", "Error");
}

void SelfieWindow::RotateLeft()
{
    if (m_preview.isNull())
        return;
    m_preview = TextureScale::rotateTexture(m_preview);
    // The count runs 0, 1, 2, 3 and back to 0, in step with the preview, so that SelfieReady can
    // repeat the turns later. Diet mode turns only the preview.
    if (m_mode == Mode::Exercise && m_subject)
        m_subject->SetSelfieRotation(m_subject->SelfieRotation() >= 3 ? 0 : m_subject->SelfieRotation() + 1);
    emit changed();
}

void SelfieWindow::RotateRight()
{
    // Three quarter turns to the left equal one to the right, and the count follows: from 1 it
    // goes over 2 and 3 to 0.
    for (int turn = 0; turn < 3; ++turn)
        RotateLeft();
}
