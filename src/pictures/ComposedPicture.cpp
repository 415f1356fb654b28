/*
 * Draws a panel into a picture, which can then be saved to the gallery or offered under a name.
 * Compose raises the capturing flag, waits for frames to pass, lets Render fill m_image, and hands
 * the result to its callback. SaveToGallery passes it on to Composed, which tells of failures.
 * Offer sends whatever m_image holds by then, so a picture must have been rendered first. The
 * screen is held weakly and tested before each message.
 */
#include "pictures/ComposedPicture.h"

#include "device/NativeCamera.h"
#include "engine/Waits.h"
#include "pictures/PictureTools.h"
#include "support/SupportMessage.h"
#include "ui/stack/UIManager.h"
#include "ui/stack/UIState.h"

ComposedPicture::ComposedPicture(UIState* screen)
    : QObject(screen)
    , m_screen(screen)
{
}

QImage ComposedPicture::Render(QQuickItem* panel)
{
    m_image = PictureTools::Capture(panel);
    return m_image;
}

// The panel is held weakly because it may be destroyed during the wait. Render then gets null, and
// the callback receives a null picture.
Routine ComposedPicture::Compose(QPointer<QQuickItem> panel, Callback<void(QImage)> composed)
{
    SetCapturing(true);
    co_await NextFrame();
    co_await NextFrame();
    const QImage picture = Render(panel);
    // The flag drops before the callback runs, so the controls may return even when composing
    // failed.
    SetCapturing(false);
    composed(picture);
}

void ComposedPicture::SaveToGallery(QQuickItem* panel, Callback<void()> saved)
{
    Compose(panel, {this, [this, saved](QImage picture) { Composed(picture, saved); }});
}

void ComposedPicture::Composed(const QImage& picture, const Callback<void()>& saved)
{
    if (!m_screen)
        return;
    if (picture.isNull()) {
        m_screen->Manager()->ShowMessage("The Before/After Image could not be made. Please try again.", "OK", "Error");
        return;
    }
    // Serves both ways out below: the early refusal, which never reaches the gallery call, and the
    // gallery's own answer.
    const auto done = [this, saved](bool written) {
        if (written)
            saved();
        else if (m_screen)
            m_screen->Manager()->ShowMessage(
                "The Before/After Image could not be saved to your pictures. Please check that the app may save "
                "pictures and that there is space left on your device.",
                "OK", "Error");
    };
    if (OrbiskNative::Camera::GalleryWriteRefused())
        done(false);
    else
        OrbiskNative::Camera::SaveToGallery(picture, {this, done});
}

void ComposedPicture::Offer(const QString& name)
{
    if (m_image.isNull() || !m_screen)
        return;
    // Kept until the offer has gone, for another try.
    m_offeredName = name;
    PictureTools::Offer(m_screen, m_image, name, {this, &ComposedPicture::Sent});
}

void ComposedPicture::Sent(bool sent)
{
    if (!m_screen)
        return;
    if (!sent) {
        SupportSender::ShowSendingError(m_screen->Manager());
        return;
    }
    // Cleared only after success; a failed offer returns above and leaves the name for
    // OfferedName.
    m_offeredName.clear();
    m_screen->Manager()->ShowMessage("Image has been sent to our admins. Thank you for sharing!", "OK", "Image Sent");
}

void ComposedPicture::SetCapturing(bool capturing)
{
    if (m_capturing == capturing)
        return;
    m_capturing = capturing;
    emit changed();
}
