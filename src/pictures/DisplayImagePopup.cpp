/*
 * Sets the popup's texts and picture together and emits changed once afterwards, so bindings read
 * the complete new set.
 */
#include "pictures/DisplayImagePopup.h"

void DisplayImagePopup::SetUpDisplay(const QString& main_, const QString& sub_, const QImage& icon_)
{
    MainText = main_;
    SubText = sub_;
    CoreImage = icon_;
    emit changed();
}
