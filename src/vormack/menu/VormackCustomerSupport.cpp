/*
 * Runs the help screen, which is either its list of choices or a paged description, told apart by
 * one flag. Back, from the button or the key, first closes the description and only then leaves
 * the screen. The tutorial and the contact form open through the toolbar and do nothing without
 * it.
 */
#include "vormack/menu/VormackCustomerSupport.h"

#include "device/Device.h"
#include "support/HelpSite.h"
#include "vormack/menu/VormackMainMenu.h"
#include "vormack/navigation/VormackToolbar.h"

bool VormackCustomerSupport::HasWebsite()
{
    return !HelpSiteAddress().isEmpty();
}

void VormackCustomerSupport::TappedLearnVormacks()
{
    Set(m_descriptionShown, true);
}

void VormackCustomerSupport::TappedBack()
{
    if (m_descriptionShown) {
        // Reset ahead of the flag, so the page is already 0 when the flag changes.
        m_descriptionPage = 0;
        Set(m_descriptionShown, false);
        return;
    }
    // The menu that opened this screen lies under it, and a second one over it would only have to be left twice.
    const QList<UIState*>& stack = Manager()->Stack();
    // At the bottom of the stack this is -1, and -2 if the screen is not on it; both fall through
    // to pushing the menu.
    const qsizetype below = stack.indexOf(this) - 1;
    if (below >= 0 && qobject_cast<VormackMainMenu*>(stack[below]))
        PopFromStack();
    else if (VormackToolbar::Instance)
        VormackToolbar::Instance->PushMainMenu();
}

bool VormackCustomerSupport::HandleBackKey()
{
    TappedBack();
    return true;
}

void VormackCustomerSupport::TurnDescriptionPage(int by)
{
    // Turning past either end stays put: page 2 plus 1 is still 2.
    Set(m_descriptionPage, std::clamp(m_descriptionPage + by, 0, DescriptionPages - 1));
}

void VormackCustomerSupport::TappedTutorial()
{
    if (VormackToolbar::Instance)
        VormackToolbar::Instance->PushIntroTutorial();
}

void VormackCustomerSupport::PushContact()
{
    if (VormackToolbar::Instance)
        VormackToolbar::Instance->PushContactForm();
}

void VormackCustomerSupport::TappedVisitWebsite()
{
    const QString address = HelpSiteAddress();
    // An empty address and a failed opening end in the same message.
    if (address.isEmpty() || !Device::Instance().OpenUrl(QUrl(address)))
        Manager()->ShowMessage("The help site could not be opened.", "OK", "Visit Website");
}
