/*
 * Collects the links to other apps step by step as answers arrive: the query gives server ids,
 * each id a record, each record an icon, and only a link whose icon is ready gets a button. A link
 * that fails at one step stops there without holding up the rest. Menus read the buttons through a
 * filter on their URL, and the changed signal tells them that buttons were added.
 */
#include "common/links/AppLinks.h"

#include "backend/records/CloudFileReference.h"
#include "backend/records/Server.h"
#include "backend/services/ServiceRecords.h"
#include "ui/stack/UIManager.h"

AppLinks* AppLinks::Of(UIManager* manager)
{
    auto* links = manager->findChild<AppLinks*>({}, Qt::FindDirectChildrenOnly);
    return links ? links : new AppLinks(manager);
}

bool AppLinks::HasLinkButton(const QString& id) const
{
    return std::ranges::any_of(m_buttons, [&](const LinkButton* button) { return button->Link()->ID() == id; });
}

QList<LinkButton*> AppLinks::Shown(const AppLinks* links)
{
    QList<LinkButton*> shown;
    if (!links)
        return shown;
    for (LinkButton* button : links->Buttons()) {
        if (!button->URL.isEmpty())
            shown.append(button);
    }
    return shown;
}

QQmlListProperty<LinkButton> AppLinks::ShownList(QObject* menu, const QPointer<AppLinks>* links)
{
    using List = QQmlListProperty<LinkButton>;
    // The list holds the address of the menu's QPointer, not the links themselves, so it turns
    // empty when the links are destroyed. Both functions filter anew on each call, and an index
    // out of range gives null.
    const auto count = [](List* list) { return Shown(*static_cast<const QPointer<AppLinks>*>(list->data)).size(); };
    const auto at = [](List* list, qsizetype index) {
        return Shown(*static_cast<const QPointer<AppLinks>*>(list->data)).value(index);
    };
    return {menu, const_cast<QPointer<AppLinks>*>(links), count, at};
}

void AppLinks::Refresh()
{
    if (m_links.isEmpty())
        RefreshDatabase();
    else
        RefreshApps();
}

void AppLinks::RefreshDatabase()
{
    const auto found = [this](const QStringList& serverIDs, bool) {
        for (const QString& serverID : serverIDs)
            Download(serverID);
    };
    const QueryPair otherApps{"ID", FieldValue(UIManager::AppID), QueryPair::QueryType::NotEqual};
    Server::Instance->FindObjectByField(AppLink::ClassName(), {otherApps}, {this, found});
}

void AppLinks::Download(const QString& serverID)
{
    const auto link = std::make_shared<AppLink>();
    // Stored before registering, because the callback looks the record up by its server id.
    m_records[serverID] = link;
    link->SetServerID(serverID);
    link->Register({this, [this, serverID](const RecordPtr&, bool failed) {
                        if (!failed)
                            RequestIcon(serverID);
                    }});
}

void AppLinks::RequestIcon(const QString& serverID)
{
    const auto icon = m_records[serverID]->Icon();
    if (!icon)
        return;
    // Connected before the request, so that a file that is ready at once is not missed.
    connect(icon.get(), &CloudFileReference::fileReady, this, [this, serverID] { Add(m_records[serverID]); });
    icon->Request();
}

void AppLinks::Add(const std::shared_ptr<AppLink>& link)
{
    if (!m_links.contains(link))
        m_links.append(link);
    RefreshApps();
}

void AppLinks::RefreshApps()
{
    const qsizetype before = m_buttons.size();
    for (const std::shared_ptr<AppLink>& link : std::as_const(m_links)) {
        // Buttons are told apart by the link's own id, so two records that share one get a single
        // button, for the first to arrive.
        if (HasLinkButton(link->ID()))
            continue;
        auto* button = new LinkButton(this);
        button->SetLink(link);
        m_buttons.append(button);
    }
    if (m_buttons.size() != before)
        emit changed();
}
