/*
 * Reads the current configuration anew on each call; a configured but empty address counts the
 * same as a missing one.
 */
#include "support/HelpSite.h"

#include "backend/rest/ParseConfig.h"
#include "base/Deployment.h"

QString HelpSiteAddress()
{
    QString address;
    const auto config = ParseConfig::CurrentConfig();
    if (!config || !config->TryGetValue("VormackHelpSite", address) || address.isEmpty())
        address = Deployment::Current().HelpSiteAddress;
    return address;
}
