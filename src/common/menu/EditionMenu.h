#pragma once

#include "common/links/AppLinks.h"
#include "ui/stack/UIState.h"

/// What every edition's menu shows besides its own rows: the app's version, the family's other apps, and whether the
/// ways to the other editions are offered.
class EditionMenu : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString versionText MEMBER VersionText NOTIFY changed)
    Q_PROPERTY(bool switchesShown MEMBER m_switchesShown CONSTANT)
    Q_PROPERTY(QQmlListProperty<LinkButton> appLinks READ AppLinkList NOTIFY changed)
public:
    QString VersionText;

    bool SwitchesShown() const { return m_switchesShown; }
    /// The other apps that have a store page to open; none while the menu opened offline.
    QList<LinkButton*> ShownAppLinks() const;
    QQmlListProperty<LinkButton> AppLinkList();

protected:
    /// Offline the menu neither asks for the links nor shows those that came earlier.
    void Start() override;

    /// Set in `Awake`: the other editions are offered inside another edition's app, not in the edition's own.
    bool m_switchesShown = false;

private:
    QPointer<AppLinks> m_links;
};
