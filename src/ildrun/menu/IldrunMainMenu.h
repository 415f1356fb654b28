#pragma once

#include "common/links/AppLinks.h"
#include "model/diary/FastLog.h"
#include "ui/stack/UIState.h"

/// The fasting edition's menu, which its bar opens: settings, help, support, the before/after pictures, the way back to
/// the other editions, the family's other apps, and the deletion of every fast.
class IldrunMainMenu : public UIState {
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
    Q_INVOKABLE void TappedContactForm();
    Q_INVOKABLE void TappedBeforeAfter();
    Q_INVOKABLE void SwitchToVormacks();
    Q_INVOKABLE void SwitchToDiets();
    Q_INVOKABLE void TappedDeleteAllFasts();

    bool SwitchesShown() const { return m_switchesShown; }
    /// The other apps that have a store page to open.
    QList<LinkButton*> ShownAppLinks() const;
    QQmlListProperty<LinkButton> AppLinkList();

    /// Leaving the menu would leave the deletion without anybody to report to.
    bool HandleBackKey() override { return IsLoading(); }

protected:
    void Awake() override;
    void Start() override;

private:
    void DeleteAllFasts();
    void AllFastsDeleted(bool success);

    QPointer<AppLinks> m_links;
    std::shared_ptr<FastLog> m_runningFast;
    bool m_switchesShown = false;
};
