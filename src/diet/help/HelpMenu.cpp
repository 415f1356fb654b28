/*
 * Runs the help screen as one current panel, held in `m_panel`, and leads from it to the tutorial,
 * the contact popup and the outside links. The links come from the current deployment, apart from
 * the support site, and an empty feedback address means that feedback is not offered. Closing the
 * tutorial through `TutorialOver` also closes the help.
 */
#include "diet/help/HelpMenu.h"

#include "base/AppInfo.h"
#include "base/Deployment.h"
#include "device/Device.h"
#include "diet/help/IntroTutorial.h"
#include "diet/navigation/Toolbar.h"
#include "support/HelpSite.h"
#include "ui/dialogs/Popup.h"

QUrl HelpMenu::SupportSite() const
{
    return HelpSiteAddress();
}

QUrl HelpMenu::Handbook() const
{
    return Deployment::Current().HandbookPageAddress;
}

bool HelpMenu::HasFeedback() const
{
    return !Deployment::Current().AnonymousFeedbackAddress.isEmpty();
}

void HelpMenu::ShowDietInfo()
{
    // An edition that is neither `LowCarb` nor `WholeFoods` falls through to `TressinInfo`, so a
    // new edition shows that panel until it gets a case here.
    Set(m_panel, UIManager::AppID == QLatin1String(AppInfo::LowCarb)      ? ZolviInfo
                 : UIManager::AppID == QLatin1String(AppInfo::WholeFoods) ? QuandelInfo
                                                                          : TressinInfo);
}

void HelpMenu::Back()
{
    if (m_panel == TressinInfo || m_panel == SourceInfo)
        Set(m_panel, WelcomeInfo);
    else
        PopFromStack();
}

bool HelpMenu::HandleBackKey()
{
    Back();
    // True tells the manager that the key is dealt with, since `Back` has already changed the
    // panel or closed the screen.
    return true;
}

void HelpMenu::PushAppTutorial()
{
    const QString videos = Deployment::Current().TutorialVideoAddress;
    if (videos.isEmpty()) {
        Manager()->Push<IntroTutorial>();
        return;
    }
    // `Yes` stands for the second label, the interactive tutorial. The address is copied into the
    // callback because the answer comes after this method has returned.
    const auto chosen = [this, videos](int button) {
        if (button == Popup::Yes)
            Manager()->Push<IntroTutorial>();
        else if (!Device::Instance().OpenUrl(videos))
            Manager()->ShowMessage("The link could not be opened.", "OK", "Tutorial");
    };
    Manager()->ShowTwoChoiceDialog("How would you like to view the tutorial?", {this, chosen}, "Video Tutorials",
                                   "Interactive Tutorial", "Tutorial");
}

void HelpMenu::PushContact()
{
    Manager()->PushContactUs(false);
}

void HelpMenu::PushFeedback()
{
    Manager()->PushContactUs(true);
}

void HelpMenu::TutorialOver()
{
    // The help has to go first: popping after the message is up would take the message off the
    // stack instead.
    PopFromStack();
    Manager()->ShowMessage(
        "That's all for now! Just tap a food when you eat it and try not to go over your goals. Feel "
        "free to use the Contact Support button if you ever need help.",
        "OK", "Help");
}

void FaqButton::Clicked() const
{
    // The button is a plain `QObject` without a manager of its own, so it borrows the diet
    // scene's; outside that scene a press does nothing.
    if (Toolbar::Instance)
        Toolbar::Instance->ShowMessage(Answer, "Okay", "Information");
}
