/*
 * Runs the tutorial in two settings, told apart by the type of manager that holds it: in the start
 * scene it shows once and then closes, elsewhere it opens freely and ends at the home screen.
 */
#include "shell/help/IntroTutorial.h"

#include "backend/services/SaveSystem.h"
#include "backend/services/ServiceRecords.h"
#include "model/user/LocalUser.h"
#include "shell/startup/StartupUIManager.h"

bool IntroTutorial::IsInStartScene() const
{
    return qobject_cast<StartupUIManager*>(Manager()) != nullptr;
}

void IntroTutorial::Start()
{
    if (!IsInStartScene())
        return;
    const QString seen = "HasSeenVormackTutorial";
    if (SaveSystem::GetBool(seen))
        Manager()->Remove(this);
    // Marked at opening and not at the end, so a tutorial left halfway does not return at the next
    // start.
    SaveSystem::SetBool(seen, true);
}

void IntroTutorial::GetSetExampleValues()
{
    // Metric is checked first, so "1" gives "1 KM". Otherwise the text is compared exactly: "1"
    // gives "1 mile", but "1.0" gives "1.0 miles".
    const char* distanceUnit = LocalUser::Instance->UsesMetric() ? " KM" : Values.Distance == u"1" ? " mile" : " miles";
    Summary = {Values.Time + " minutes", Values.Distance + distanceUnit, Values.Intensity + " intensity"};
    emit changed();
}

void IntroTutorial::CancelTutorial()
{
    Analytics::Track("TutorialCancelled");
    Manager()->Remove(this);
}

void IntroTutorial::TutorialEnded()
{
    if (IsInStartScene())
        CancelTutorial();
    else
        PopToDefault();
}
