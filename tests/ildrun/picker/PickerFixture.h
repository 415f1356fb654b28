#pragma once

#include "backend/services/SaveSystem.h"
#include "driver/fixtures/IldrunSandbox.h"
#include "ildrun/picker/CustomTimeScreen.h"
#include "ildrun/picker/FastStarter.h"
#include "ildrun/picker/SavedCustomButton.h"
#include "ildrun/picker/SelectScreen.h"
#include "model/diary/FastLogManager.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/Popup.h"
#include "ui/stack/ScreenRegistry.h"

/// The fast scene with the picker as its home. The clock stands on Saturday 2026-03-07 10:30 UTC.
class PickerFixture : public IldrunSandbox {
protected:
    static LocalUser& User() { return *LocalUser::Instance; }
    static std::vector<FastLogPtr> Fasts() { return FastLogManager::Instance->GetAll(); }

    /// A fresh picker as the home screen, after its first activation.
    static SelectScreen& FreshPicker()
    {
        Bar().ClearStack();
        StepFrames(1);
        Bar().PushSelect();
        StepFrames(2);
        return Top<SelectScreen>();
    }
    /// Covers the picker with the custom-length screen and goes back, as a person does.
    static SelectScreen& Uncover()
    {
        Bar().PushCustomTime();
        StepFrames(2);
        Bar().Pop();
        StepFrames(2);
        return Top<SelectScreen>();
    }
    static CustomTimeScreen& OpenCustom()
    {
        Bar().PushCustomTime();
        StepFrames(2);
        return Top<CustomTimeScreen>();
    }

    /// An ended fast of this planned length, begun `hoursAgo` hours ago.
    static FastLogPtr Ended(double hoursAgo, double plannedHours, bool favorite = false,
                            float startWeight = FastLog::NoWeight)
    {
        const DateTime start = DateTime::UtcNow().AddSeconds(-hoursAgo * 3600);
        auto fast = std::make_shared<FastLog>(start, 1, startWeight, false);
        fast->SetGoalTime(start.AddSeconds(plannedHours * 3600));
        fast->SetEndDate(fast->GoalTime());
        fast->SetFastActive(false);
        fast->SetFastFavorite(favorite);
        fast->SetDirty(true);
        FastLogManager::Instance->AddObject(fast);
        return fast;
    }

    static QStringList Shown(const SelectScreen& picker)
    {
        QStringList names;
        for (const SavedCustomButton* button : picker.Buttons())
            names.append(button->IsActive() ? button->TimeNameText() : "-");
        return names;
    }

    static void Press(int position)
    {
        Top<Popup>().ButtonPressed(position);
        StepFrames(2);
    }
    static void Enter(const QString& number)
    {
        Top<NumberPopupText>().SetText(number);
        Top<NumberPopupText>().Complete();
        StepFrames(2);
    }
    /// Closes the dialog on top without an answer.
    static void Dismiss()
    {
        Bar().BackPressed();
        StepFrames(2);
    }
    /// A fast began, and the timer took over as the home screen.
    static bool OnTimer() { return Bar().DefaultState == u"FastScreen"; }
    static bool RunUntilTimer() { return RunUntil(&PickerFixture::OnTimer, 30); }
};
