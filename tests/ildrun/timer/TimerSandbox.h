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
        if (Edition() == u"Ildrun")
            StartIldrun();
        else
            StartFromDiet(Edition());
    }

    static LocalUser& User() { return *LocalUser::Instance; }
};
