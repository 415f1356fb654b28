#include "shell/startup/NewUserFunnel.h"

#include "backend/account/FitnessUser.h"
#include "device/Device.h"
#include "ui/stack/UIManager.h"

void NewUserFunnel::GetStarted()
{
    Manager()->Push("UserAccountWindow");
}

void NewUserFunnel::TakeTour()
{
    Manager()->Push("IntroTutorial");
}

bool NewUserFunnel::HandleBackKey()
{
    Device::Instance().LeaveApp();
    return true;
}

void NewUserFunnel::OnUnsupressed()
{
    UIState::OnUnsupressed();
    // Back from the account window with an account, the start-up goes on.
    if (HasStarted() && FitnessUser::HasParseUser())
        PopFromStack();
}
