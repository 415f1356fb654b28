/*
 * Starts the record closed to public reading and writing, with an empty display name.
 */
#include "pictures/FairUseImage.h"

FairUseImage::FairUseImage()
{
    PublicRead = PublicWrite = false;
    SetDisplayName({});
}
