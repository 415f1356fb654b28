/*
 * Leads from the main menu to the other screens and to outside addresses, and starts the two long
 * jobs, the reset and the export. Both are created once in `Awake`, with the menu as the screen
 * that they work on, so `PromptReset` and `ExportDayLogs` rely on `Awake` having run. Links go
 * through `OpenAddress`, which reports a failure.
 */
#include "diet/menu/MainMenu.h"

#include "backend/services/ServiceRecords.h"
#include "base/Deployment.h"
#include "daylog/export/DayLogExport.h"
#include "device/Device.h"
#include "diet/menu/DiaryReset.h"
#include "diet/navigation/Toolbar.h"
#include "diet/settings/SettingsMenu.h"
#include "goals/viewer/NutritionGoalViewerWindow.h"
#include "ui/stack/UIManager.h"

void MainMenu::Awake()
{
    EditionMenu::Awake();
    // The diet editions lead to every other.
    m_switchesShown = true;
    // The last argument is the one that the constructor takes, the screen that shows the questions
    // and the wait.
    m_reset = Create<DiaryReset>(this, this);
    m_export = Create<DayLogExport>(this, this);
}

bool MainMenu::HasRecipeBlog()
{
    // An empty address means that the deployment has no blog; the two checks below work the same
    // way.
    return !Deployment::Current().RecipeBlogAddress.isEmpty();
}

bool MainMenu::HasHandbook()
{
    return !Deployment::Current().HandbookAddress.isEmpty();
}

bool MainMenu::HasPlumfall()
{
    return !Deployment::Current().PlumfallAddress.isEmpty();
}

void MainMenu::SettingsMenuTapped()
{
    Manager()->Push<SettingsMenu>();
}

void MainMenu::NutritionGoalViewerTapped()
{
    Manager()->Push<NutritionGoalViewerWindow>();
}

void MainMenu::EditFoodGrid()
{
    Manager()->Push("FoodGridEditorWindow");
}

void MainMenu::PushHelp()
{
    Manager()->Push("HelpMenu");
}

void MainMenu::PromptReset()
{
    m_reset->Prompt();
}

void MainMenu::PushContact()
{
    Manager()->PushContactUs(false);
}

void MainMenu::PushCoaching()
{
    // The coach's thread belongs to the toolbar's stack, so without a toolbar the tap does
    // nothing.
    if (Toolbar::Instance)
        Toolbar::Instance->PushCoachMessaging();
}

void MainMenu::PushBeforeAfter()
{
    if (Toolbar::Instance)
        Toolbar::Instance->PushBeforeAfterWindow();
}

void MainMenu::ExportDayLogs()
{
    m_export->ExportDayLogs();
}

void MainMenu::OpenRecipeBlog()
{
    OpenAddress(Deployment::Current().RecipeBlogAddress);
}

void MainMenu::OpenHandbook()
{
    OpenAddress(Deployment::Current().HandbookAddress);
}

void MainMenu::DownloadPlumfall()
{
    // Counted before the link is opened, so a tap whose link fails is counted as well.
    Analytics::Track("PF_MenuAd_Clicked");
    OpenAddress(Deployment::Current().PlumfallAddress);
}

void MainMenu::OpenAddress(const QString& address)
{
    if (!Device::Instance().OpenUrl(QUrl(address)))
        Manager()->ShowMessage("The link could not be opened:\n" + address, "OK", "Open Link");
}
