#include "ildrun/menu/SupportScreen.h"

#include "backend/rest/ParseConfig.h"
#include "base/Deployment.h"
#include "device/Device.h"
#include "ildrun/navigation/IldrunToolbar.h"

void SupportScreen::Start()
{
    UIState::Start();
    m_Toolbar = IldrunToolbar::Instance;
}

QString SupportScreen::HelpSite()
{
    QString address;
    const auto config = ParseConfig::CurrentConfig();
    if (!config || !config->TryGetValue("VormackHelpSite", address) || address.isEmpty())
        address = Deployment::Current().HelpSiteAddress;
    return address;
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
    if (address.isEmpty() || !Device::Instance().OpenUrl(QUrl(address)))
        Manager()->ShowMessage("The help site could not be opened.", "OK", "Visit Website");
}
