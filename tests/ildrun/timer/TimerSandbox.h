#pragma once

#include "base/AppInfo.h"
#include "driver/fixtures/IldrunSandbox.h"
#include "model/user/LocalUser.h"
#include "support/Stepping.h"

/// The fast scene, whatever its home screen: the timer's screens are pushed by the tests. It runs in the Ildrun
/// edition, or in the edition that `Edition` names, switched to from there.
class TimerSandbox : public IldrunSandbox {
protected:
    virtual QString Edition() const { return "Ildrun"; }

    void SetUp() override
    {
        AppInfo::Current().ProductName = Edition();
        StartDiet();
        if (Edition() != u"Ildrun")
            Toolbar::Instance->SwitchToIldrun();
        if (!RunUntil([] { return IldrunToolbar::Instance != nullptr; }, 30))
            throw DriveError("The fast scene did not load");
        Settle();
    }

    static LocalUser& User() { return *LocalUser::Instance; }
};
