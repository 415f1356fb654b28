#pragma once

#include <QString>

/// The help site: the one that the server's configuration names, else this deployment's; empty when neither has one.
QString HelpSiteAddress();
