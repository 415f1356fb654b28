#pragma once

#include "common/links/AppLinks.h"
#include "ui/stack/UIState.h"

/// The exercise edition's menu: settings, help, support, the edition's other screens, the way to the other editions,
/// the family's other apps, and the deletion of every session or every plan.
class VormackMainMenu : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString versionText MEMBER VersionText NOTIFY changed)
    Q_PROPERTY(bool switchesShown MEMBER m_switchesShown CONSTANT)
    Q_PROPERTY(QQmlListProperty<LinkButton> appLinks READ AppLinkList NOTIFY changed)
public:
    QString VersionText;

    Q_INVOKABLE void TappedSettings();
    Q_INVOKABLE void TappedCustomerSupport();
    Q_INVOKABLE void TappedContact();
    Q_INVOKABLE void TappedProgress();
    Q_INVOKABLE void TappedRoutines();
    Q_INVOKABLE void TappedCustomExercises();
    Q_INVOKABLE void SwitchToIldrun();
    Q_INVOKABLE void SwitchToDiets();
    Q_INVOKABLE void TappedDeleteAllLogs();
    Q_INVOKABLE void TappedDeleteAllVormacksAndBlueprints();

    bool SwitchesShown() const { return m_switchesShown; }
    /// The other apps that have a store page to open; none while the menu opened offline.
    QList<LinkButton*> ShownAppLinks() const;
    QQmlListProperty<LinkButton> AppLinkList();

    /// Every session, with its performed exercises, here and on the server; plans stay.
    void DeleteAllLogs();
    /// Every plan, with its entries, here and on the server; sessions stay.
    void DeleteAllVormacksAndBlueprints();

protected:
    void Awake() override;
    void Start() override;

private:
    void BeginDeleting(const QString& message);
    void EndDeleting();
    /// Takes the running session off the screens and the reminders before its record goes.
    void StopRunningSession();

    QPointer<AppLinks> m_links;
    bool m_switchesShown = false;
};
