/*
 * Fills the menu on start with the version and, when online, the scene's shared app links.
 */
#include "common/menu/EditionMenu.h"

#include "backend/account/ConnectionMonitor.h"
#include "ui/stack/UIManager.h"

void EditionMenu::Start()
{
    UIState::Start();
    if (ConnectionMonitor::IsOnline()) {
        m_links = AppLinks::Of(Manager());
        // Connected before the refresh, so that buttons added during it are announced.
        connect(m_links, &AppLinks::changed, this, &EditionMenu::changed);
        m_links->Refresh();
    }
    Set(VersionText, UIManager::Version);
}

QList<LinkButton*> EditionMenu::ShownAppLinks() const
{
    return AppLinks::Shown(m_links);
}

QQmlListProperty<LinkButton> EditionMenu::AppLinkList()
{
    return AppLinks::ShownList(this, &m_links);
}
