/*
 * Holds the picture work that several screens share, as free functions that keep no state between
 * calls. Capture cuts a panel out of the window, and Encipher turns a picture into its stored
 * bytes. EditCaption and Offer work through the screen they are given: one opens a popup on its
 * manager, the other drives its loading state.
 */
#include "pictures/PictureTools.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "backend/records/CloudFileReference.h"
#include "backend/records/Server.h"
#include "backend/services/Crypto.h"
#include "backend/services/SaveSystem.h"
#include "pictures/FairUseImage.h"
#include "support/SupportMessage.h"
#include "ui/stack/UIManager.h"
#include "ui/stack/UIState.h"

#include <QBuffer>
#include <QQuickItem>
#include <QQuickWindow>

namespace PictureTools {

QByteArray Encipher(const QImage& picture, const QString& key)
{
    QBuffer jpeg;
    constexpr int Quality = 95;
    // A null picture or a failed JPEG write ends here, and a failed cipher gives the same empty
    // array below, so callers need only test for empty bytes and then store nothing.
    if (picture.isNull() || !picture.save(&jpeg, "JPEG", Quality))
        return {};
    return Orbisk::Crypto::encrypt(jpeg.data(), key).value_or(QByteArray());
}

QImage Capture(QQuickItem* panel)
{
    QQuickWindow* window = panel ? panel->window() : nullptr;
    if (!window || panel->width() <= 0 || panel->height() <= 0)
        return {};
    const QImage screen = window->grabWindow();
    const qreal scale = screen.devicePixelRatio();
    const QRectF area = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
    // The grab is in device pixels, the panel in scene units. At a ratio of 2, a 100 by 50 panel
    // at (10, 20) becomes 200 by 100 pixels at (20, 40). Fractional edges are rounded outwards, so
    // no partly covered pixel is lost.
    const QRect pixels(QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect());
    QImage composed = screen.copy(pixels.intersected(screen.rect())).convertToFormat(QImage::Format_RGB888);
    // The copy inherits the window's ratio; with 1, its size counts plain pixels wherever it is
    // drawn later.
    composed.setDevicePixelRatio(1);
    return composed;
}

void EditCaption(UIState* screen, const QString& message, const QString& title, QString& caption, const QString& key)
{
    // The caption is the screen's own, so the popup's answer, bound to the screen, cannot outlive it.
    screen->Manager()->PushStringPopup(message, title,
                                       {screen,
                                        [screen, &caption, key](QString result) {
                                            if (caption != result) {
                                                caption = result;
                                                emit screen->changed();
                                            }
                                            // Stored even when the text is unchanged; only the
                                            // signal depends on a change.
                                            SaveSystem::SetString(key, result);
                                        }},
                                       caption);
}

// Picture and name are taken by value, since the routine goes on after its caller has returned.
Routine Offer(UIState* screen, QImage picture, QString name, Callback<void(bool)> sent)
{
    auto image = std::make_shared<FairUseImage>();
    image->SetImage(std::make_shared<CloudFileReference>("fairuse", picture));
    image->SetDisplayName(name.trimmed());
    if (FitnessUser::Instance && FitnessUser::Instance->HasAccount())
        image->SetEmail(FitnessUser::Instance->Username());
    screen->LoadingMessage = "Sending...";
    screen->SetIsLoading(true);
    // A connection check still under way is waited for, as IsOnline decides below whether anything
    // is sent.
    if (ConnectionMonitor::CheckingStatus())
        co_await ConnectionMonitor::UntilChecked();
    if (ConnectionMonitor::IsOnline()) {
        image->Register();
        co_await Server::UntilSynced(image, SupportSender::SendSeconds);
    }
    screen->SetIsLoading(false);
    screen->LoadingMessage.clear();
    // Reached offline too, where Register was never called, and after a wait that ran out. The
    // loading state has ended by now, so the callback may show its message.
    sent(image->Registered());
}

} // namespace PictureTools
