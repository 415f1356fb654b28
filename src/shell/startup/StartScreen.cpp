#include "shell/startup/StartScreen.h"

#include "shell/startup/StartupUIManager.h"

QString StartScreen::Message() const
{
    if (QuickStart::Instance)
        return QuickStart::Instance->Message();
    const auto* manager = qobject_cast<const StartupUIManager*>(Manager());
    return manager ? manager->Message() : QString();
}

void StartScreen::Awake()
{
    if (QuickStart::Instance)
        connect(QuickStart::Instance, &QuickStart::messageChanged, this, &UIState::changed);
    // A start-up other than the usual one puts its line on the manager.
    if (auto* manager = qobject_cast<StartupUIManager*>(Manager()))
        connect(manager, &StartupUIManager::messageChanged, this, &UIState::changed);
}
