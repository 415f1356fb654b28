#include "pictures/PicturesScreens.h"

#include "pictures/BeforeAfter.h"
#include "pictures/DisplayImagePopup.h"
#include "pictures/SelfieWindow.h"
#include "ui/stack/ScreenRegistry.h"

#include <QPainter>

namespace {

/// A picture for the developer screen: a two-colour square with a circle, so that turns and fits can be seen.
QImage SamplePicture()
{
    QImage picture(600, 800, QImage::Format_RGB32);
    picture.fill(QColor(0x5D, 0x8E, 0xFF));
    QPainter painter(&picture);
    painter.fillRect(0, 0, 600, 200, QColor(0xFE, 0x94, 0x41));
    painter.setBrush(QColor(0x35, 0xB9, 0x8A));
    painter.drawEllipse(150, 300, 300, 300);
    return picture;
}

} // namespace

void RegisterPicturesScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Pictures";

    registry.Add<SelfieWindow>(module, ScreenOptions::FullPage());
    registry.Add<BeforeAfter>(module, ScreenOptions::FullPage());
    registry.Add<DisplayImagePopup>(module, ScreenOptions::Dialog(), [](DisplayImagePopup* popup) {
        popup->SetUpDisplay("Your Picture", "Sent with your message", SamplePicture());
    });
}
