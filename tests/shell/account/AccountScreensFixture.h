#pragma once

#include "backend/account/FitnessUser.h"
#include "backend/services/SaveSystem.h"
#include "base/Text.h"
#include "driver/fixtures/DietSandbox.h"
#include "model/diary/DayLog.h"
#include "model/user/LocalUser.h"
#include "shell/startup/QuickStart.h"
#include "support/FaultyProxy.h"
#include "ui/stack/UIManager.h"

/// The real app in a window, talking to the real server through a proxy, with the taps that account tests repeat.
class AccountScreensFixture : public DietSandbox {
protected:
    AccountScreensFixture() { m_serverUrl = proxy.Url(); }

    static QString FreshAddress() { return NewGuid() + "@example.com"; }
    static int FoodsToday() { return LocalUser::Instance->CurrentLog()->FoodCount(); }

    /// A new device, at the account window.
    void OpenAccountWindow(const QString& device = "new")
    {
        Launch(false, device);
        SaveSystem::SetBool("ShowIntroTutorial", false);
        // As though the offline start had not happened.
        SaveSystem::SetBool("DiaryAwaitsAccount", false);
        Launch(true, device);
        app = &OpenWindow();
        app->See("Create your account");
    }

    /// On the food grid, with an anonymous account.
    void OpenAnonymously()
    {
        StartDietOnline();
        Reopen();
    }

    /// On the food grid, with an e-mail account, whose address this returns.
    QString OpenSignedIn()
    {
        StartDietOnline();
        const QString email = ConvertAccount();
        Reopen();
        return email;
    }

    void Reopen(bool reachable = true)
    {
        Relaunch(reachable);
        app = &OpenWindow();
    }

    void Fill(const QString& field, const QString& text)
    {
        app->Tap(field);
        Replace(text);
    }

    /// Fills the account window's form or the profile screen's.
    void FillForm(const QString& email, const QString& password)
    {
        const bool profile = app->Sees("Keep your diary safe");
        Fill(profile ? "@EmailNameField" : "@EmailInput", email);
        Fill(profile ? "@PasswordField" : "@PasswordInput", password);
    }

    /// Answers the text dialog that is open.
    void Enter(const QString& text)
    {
        Replace(text);
        app->Key("Enter");
    }

    /// Waits for a message and closes it.
    void Dismiss(const QString& message)
    {
        app->See(message);
        EXPECT_FALSE(UIManager::ManagerInstance->IsLoadingShown()) << message.toStdString();
        app->Tap("@OptionButton1");
    }

    /// Closes a message by the back key, which has to restart the app all the same.
    void BackOutToRestart(const QString& message)
    {
        app->See(message);
        const QPointer<QuickStart> earlier = QuickStart::Instance;
        UIManager::ManagerInstance->BackPressed();
        ASSERT_TRUE(RunUntil([&] { return !earlier; }));
        app->Settle();
    }

    void LogInFromWindow(const QString& email, const QString& password)
    {
        if (app->Sees("Create your account"))
            app->Tap("@ToggleLoginButton");
        FillForm(email, password);
        app->Tap("@SubmitButton");
    }

    void LogBanana()
    {
        app->Tap("Banana");
        app->Tap("Log Food");
    }

    void TapOnProfile(const QString& control)
    {
        app->Tap("@ProfileButton");
        app->ScrollTo(control);
        app->Tap(control);
    }

    FaultyProxy proxy;
    Driver* app = nullptr;

private:
    void Replace(const QString& text)
    {
        app->Key("Ctrl+A");
        app->Key("Backspace");
        if (!text.isEmpty())
            app->Type(text);
    }
};
