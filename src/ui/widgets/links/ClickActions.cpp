/*
 * Hands a click's text or address to the device, then signals so that the view can respond.
 */
#include "ui/widgets/links/ClickActions.h"

#include "base/Log.h"
#include "device/Device.h"

void CopyOnClick::Clicked()
{
    Device::Instance().SetClipboardText(Text);
    emit copied();
}

void WebLinkButton::Clicked()
{
    Log::Debug(Log::Ui, "CLICKED");
    m_failed = URL.isEmpty() || !Device::Instance().OpenUrl(URL);
    emit changed();
}
