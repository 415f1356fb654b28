#pragma once

#include "base/AppInfo.h"
#include "driver/fixtures/IldrunSandbox.h"
#include "model/user/LocalUser.h"
#include "support/Stepping.h"

/// The fast scene of the Ildrun edition, whatever its home screen: the timer's screens are pushed by the tests.
class TimerSandbox : public IldrunSandbox {
protected:
    void SetUp() override
    {
        AppInfo::Current().ProductName = "Ildrun";
        StartDiet();
        if (!RunUntil([] { return IldrunToolbar::Instance != nullptr; }, 30))
            throw DriveError("The fast scene did not load");
        Settle();
    }

    static LocalUser& User() { return *LocalUser::Instance; }
};
