#pragma once

#include "common/links/AppLinks.h"
#include "ui/stack/UIState.h"

class DayLogExport;
class DiaryReset;

/// The diet editions' main menu, which the bottom bar opens.
class MainMenu : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString versionText MEMBER VersionText NOTIFY changed)
    Q_PROPERTY(bool hasRecipeBlog READ HasRecipeBlog CONSTANT)
    Q_PROPERTY(bool hasHandbook READ HasHandbook CONSTANT)
    Q_PROPERTY(bool hasPlumfall READ HasPlumfall CONSTANT)
    Q_PROPERTY(QQmlListProperty<LinkButton> appLinks READ AppLinkList NOTIFY changed)
public:
    QString VersionText;

    // Whether the deployment has the address.
    static bool HasRecipeBlog();
    static bool HasHandbook();
    static bool HasPlumfall();
    /// The other apps that have a store page to open.
    QList<LinkButton*> ShownAppLinks() const;
    QQmlListProperty<LinkButton> AppLinkList();

    Q_INVOKABLE void SettingsMenuTapped();
    Q_INVOKABLE void NutritionGoalViewerTapped();
    Q_INVOKABLE void EditFoodGrid();
    Q_INVOKABLE void PushHelp();
    Q_INVOKABLE void PromptReset();
    Q_INVOKABLE void PushContact();
    Q_INVOKABLE void PushCoaching();
    Q_INVOKABLE void PushBeforeAfter();
    Q_INVOKABLE void SwitchToIldrun();
    Q_INVOKABLE void SwitchToVormacks();
    Q_INVOKABLE void ExportDayLogs();
    Q_INVOKABLE void OpenRecipeBlog();
    Q_INVOKABLE void OpenHandbook();
    Q_INVOKABLE void DownloadPlumfall();

    DayLogExport* Export() const { return m_export; }

    /// Leaving the menu would end a reset or an export halfway.
    bool HandleBackKey() override { return IsLoading(); }

protected:
    void Awake() override;
    void Start() override;

private:
    void OpenAddress(const QString& address);

    DiaryReset* m_reset = nullptr;
    DayLogExport* m_export = nullptr;
    QPointer<AppLinks> m_links;
};
