#include "backend/Backend.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "backend/records/Server.h"
#include "backend/rest/ParseConnection.h"
#include "backend/services/FitnessLibrary.h"
#include "backend/services/IconManager.h"

void CreateBackend(QObject* parent)
{
    Component::Create<ParseConnection>(parent);
    Component::Create<ConnectionMonitor>(parent);
    Component::Create<Server>(parent);
    Component::Create<FitnessUser>(parent);
    Component::Create<IconManager>(parent);
    Component::Create<FitnessLibrary>(parent);
}
