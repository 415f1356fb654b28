/*
 * Drives the tutorial's example pages and decides how it opens and closes. The type of its manager
 * tells the two uses apart: under the start-up manager it shows once and then removes itself,
 * while elsewhere it is an ordinary screen that ends at the home screen. The example foods are
 * constants, and the choices made on the pages stay in this object's fields.
 */
#include "diet/help/IntroTutorial.h"

#include "backend/services/SaveSystem.h"
#include "backend/services/ServiceRecords.h"
#include "base/Numbers.h"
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
    // The flag is set on opening, so a tutorial that is cancelled halfway counts as seen too.
    // Opening it from the help menu returns above and neither reads nor sets the flag.
    const QString seen = "HasSeenVormackTutorial";
    if (SaveSystem::GetBool(seen))
        Manager()->Remove(this);
    SaveSystem::SetBool(seen, true);
}

namespace {

struct ExampleFood {
    const char* Name;
    const char* Unit;
    const char* Picture;
    int Calories;
};

constexpr ExampleFood Egg{"Egg", "large", "egg", 72};
constexpr ExampleFood Broccoli{"Broccoli", "cup", "broccoli", 31};
constexpr ExampleFood Salmon{"Salmon", "fillet", "salmon", 367};
constexpr float PortionAmounts[] = {0.5f, 1, 2, 3};

QString Amount(float amount)
{
    return FormatNumber(amount, u"#0.#");
}

} // namespace

void IntroTutorial::TryFood(int index, const QString& name, int calories)
{
    Set(m_triedFood, index);
    Set(m_triedText, name + ": " + QString::number(calories) + " calories a serving");
}

QStringList IntroTutorial::PortionOptions()
{
    QStringList options;
    for (float amount : PortionAmounts)
        options.append(Amount(amount) + "x");
    return options;
}

void IntroTutorial::ChoosePortion(int index)
{
    // `PortionMarkup` indexes the array without a check, so an index outside 0 to 3 is dropped
    // here and the earlier choice stays.
    if (index >= 0 && index < int(std::size(PortionAmounts)))
        Set(m_portion, index);
}

QString IntroTutorial::PortionMarkup() const
{
    // With index 0 the amount is 0.5, and 0.5 × 72 gives "0.5 large Egg · 36 calories", the
    // calories in bold.
    const float amount = PortionAmounts[m_portion];
    return Amount(amount) + " " + Egg.Unit + " " + Egg.Name + " · <b>" + Amount(amount * float(Egg.Calories))
           + " calories</b>";
}

QVariantList IntroTutorial::DayExample()
{
    // Calories are scaled by the amount: breakfast is 2 × 72 = 144.
    const auto entry = [](const char* meal, float amount, const ExampleFood& food) {
        return QVariantList{meal, Amount(amount) + " " + food.Unit + " " + food.Name, food.Picture,
                            Amount(amount * float(food.Calories))};
    };
    return {entry("Breakfast", 2, Egg), entry("Lunch", 1, Broccoli), entry("Dinner", 1, Salmon)};
}

void IntroTutorial::GetSetExampleValues()
{
    // Metric is tested first, so "1" gives "1 KM". The singular depends on the exact text: "1"
    // becomes "1 mile", but "1.0" becomes "1.0 miles".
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
