/*
 * Adds the picture screens to the registry, two as full pages and one as a dialog. The dialog
 * comes with a function that fills it from SamplePicture, as it has no content of its own.
 */
#include "pictures/PicturesScreens.h"

#include "pictures/BeforeAfter.h"
#include "pictures/DisplayImagePopup.h"
#include "pictures/SelfieWindow.h"
#include "ui/stack/ScreenRegistry.h"

#include <QPainter>

QImage SamplePicture(QSize size, const QColor& top)
{
    const int width = size.width();
    const int height = size.height();
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(0x5D, 0x8E, 0xFF));
    QPainter painter(&picture);
    // The band marks only the top edge, so a turned picture can be told from an upright one. At
    // 600 by 800 it is 200 high.
    painter.fillRect(0, 0, width, height / 4, top);
    painter.setBrush(QColor(0x35, 0xB9, 0x8A));
    // Both diameters come from the width, so the shape is a true circle at any height and shows up
    // stretching. At 600 by 800 it is 300 across, at (150, 300).
    painter.drawEllipse(width / 4, height * 3 / 8, width / 2, width / 2);
    return picture;
}

void RegisterPicturesScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Pictures";

    registry.Add<SelfieWindow>(module, ScreenOptions::FullPage());
    registry.Add<BeforeAfter>(module, ScreenOptions::FullPage());
    registry.Add<DisplayImagePopup>(module, ScreenOptions::Dialog(), [](DisplayImagePopup* popup) {
        popup->SetUpDisplay("Your Picture", "Sent with your message", SamplePicture());
    });
}
