/*
 * Reveals the edition's description on request, leads to the contact form through the toolbar, and
 * opens the help site.
 */
#include "ildrun/menu/SupportScreen.h"

#include "device/Device.h"
#include "ildrun/navigation/IldrunToolbar.h"
#include "support/HelpSite.h"

void SupportScreen::Start()
{
    UIState::Start();
    m_Toolbar = IldrunToolbar::Instance;
}

QString SupportScreen::HelpSite()
{
    return HelpSiteAddress();
}

void SupportScreen::TappedLearnMore()
{
    Set(m_descriptionShown, true);
}

void SupportScreen::TappedContact()
{
    if (m_Toolbar)
        m_Toolbar->PushContactForm();
}

void SupportScreen::TappedVisitWebsite()
{
    const QString address = HelpSite();
    // An empty address skips the attempt to open it and ends in the same message as a failed one.
    if (address.isEmpty() || !Device::Instance().OpenUrl(QUrl(address)))
        Manager()->ShowMessage("The help site could not be opened.", "OK", "Visit Website");
}
