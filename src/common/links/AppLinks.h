#pragma once

#include "ui/widgets/links/LinkButton.h"

#include <QQmlListProperty>

class UIManager;

/// The links to the family's other apps, which every menu of a scene shares.
class AppLinks : public QObject {
    Q_OBJECT
public:
    /// Made on first use; it lasts as long as the manager.
    static AppLinks* Of(UIManager* manager);

    /// The links whose icons have arrived, in the order in which they did.
    const QList<std::shared_ptr<AppLink>>& Links() const { return m_links; }
    /// One for each of those links.
    const QList<LinkButton*>& Buttons() const { return m_buttons; }
    bool HasLinkButton(const QString& id) const;

    /// The buttons of the other apps that have a store page to open; none without the links.
    static QList<LinkButton*> Shown(const AppLinks* links);
    /// Those buttons as a list for QML on the menu that holds the links in `links`, which outlives the list.
    static QQmlListProperty<LinkButton> ShownList(QObject* menu, const QPointer<AppLinks>* links);

    /// The links for a menu that opens: asked of the backend the first time, and otherwise given their buttons.
    void Refresh();
    /// Asks the backend for the links. One that cannot be fetched is left out.
    void RefreshDatabase();
    /// Gives a button to each link that has none yet.
    void RefreshApps();

signals:
    void changed();

private:
    using QObject::QObject;

    void Download(const QString& serverID);
    void RequestIcon(const QString& serverID);
    void Add(const std::shared_ptr<AppLink>& link);

    /// By server id.
    QHash<QString, std::shared_ptr<AppLink>> m_records;
    QList<std::shared_ptr<AppLink>> m_links;
    QList<LinkButton*> m_buttons;
};
