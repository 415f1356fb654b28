#pragma once

#include "common/menu/EditionMenu.h"

class DayLogExport;
class DiaryReset;

/// The diet editions' main menu, which the bottom bar opens.
class MainMenu : public EditionMenu {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasRecipeBlog READ HasRecipeBlog CONSTANT)
    Q_PROPERTY(bool hasHandbook READ HasHandbook CONSTANT)
    Q_PROPERTY(bool hasPlumfall READ HasPlumfall CONSTANT)
public:
    // Whether the deployment has the address.
    static bool HasRecipeBlog();
    static bool HasHandbook();
    static bool HasPlumfall();

    Q_INVOKABLE void SettingsMenuTapped();
    Q_INVOKABLE void NutritionGoalViewerTapped();
    Q_INVOKABLE void EditFoodGrid();
    Q_INVOKABLE void PushHelp();
    Q_INVOKABLE void PromptReset();
    Q_INVOKABLE void PushContact();
    Q_INVOKABLE void PushCoaching();
    Q_INVOKABLE void PushBeforeAfter();
    Q_INVOKABLE void ExportDayLogs();
    Q_INVOKABLE void OpenRecipeBlog();
    Q_INVOKABLE void OpenHandbook();
    Q_INVOKABLE void DownloadPlumfall();

    DayLogExport* Export() const { return m_export; }

    /// Leaving the menu would end a reset or an export halfway.
    bool HandleBackKey() override { return IsLoading(); }

protected:
    void Awake() override;

private:
    void OpenAddress(const QString& address);

    DiaryReset* m_reset = nullptr;
    DayLogExport* m_export = nullptr;
};
