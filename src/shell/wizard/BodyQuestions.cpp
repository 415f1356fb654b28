/*
 * Shows the user's body data as text and changes it through dialogs. Nothing is cached here: the
 * getters read LocalUser, and each dialog's callback writes to it and then emits changed, which
 * makes QML read the texts again. Weights are held in pounds and converted on their way into and
 * out of a dialog. The birth date takes two dialogs, the year opening from the month's callback.
 */
#include "shell/wizard/BodyQuestions.h"

#include "base/Numbers.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/numbers/HeightPopup.h"

namespace {

constexpr int EarliestBirthYear = 1900;

// Below 1 pound counts as not given, the same limit that IsComplete applies to the goal weight.
QString WeightOrDashes(float pounds)
{
    return pounds >= 1 ? BodyUnits::LbsToLocalString(pounds) : "---";
}

} // namespace

BodyQuestions::BodyQuestions(UIState* screen)
    : QObject(screen)
    , m_screen(screen)
{
}

bool BodyQuestions::IsMetric() const
{
    return LocalUser::Instance->UsesMetric();
}

QString BodyQuestions::HeightText() const
{
    return LocalUser::Instance->FormattedHeight();
}

QString BodyQuestions::CurrentWeightText() const
{
    return WeightOrDashes(LocalUser::Instance->CurrentWeightInLbs());
}

QString BodyQuestions::GoalWeightText() const
{
    return WeightOrDashes(LocalUser::Instance->GoalWeightInLbs());
}

QString BodyQuestions::BirthDateText() const
{
    const LocalUser& user = *LocalUser::Instance;
    return FormatNumber(user.BirthMonth(), u"00") + u'/' + QString::number(user.BirthYear());
}

bool BodyQuestions::IsComplete() const
{
    return LocalUser::Instance->GoalWeightInLbs() >= 1;
}

void BodyQuestions::SetMetric(bool metric)
{
    LocalUser::Instance->SetUsesMetric(metric);
    emit changed();
}

void BodyQuestions::ChangeHeight()
{
    // The callback takes inches, even when the texts are metric.
    m_screen->Manager()->Push<HeightPopup>()->OnClosedCallbackFloat = {this, [this](float inches) {
                                                                           LocalUser::Instance->SetHeightInInches(
                                                                               inches);
                                                                           emit changed();
                                                                       }};
}

void BodyQuestions::ChangeCurrentWeight()
{
    AskWeight("Current Weight", "Enter your current weight:", LocalUser::Instance->CurrentWeightInLbs(), false,
              [](float pounds) { LocalUser::Instance->SetCurrentWeightInLbs(pounds); });
}

void BodyQuestions::ChangeGoalWeight()
{
    const LocalUser& user = *LocalUser::Instance;
    // Until there is a goal weight, the dialog starts from the current weight.
    AskWeight("Goal Weight", "Enter your goal weight.",
              IsComplete() ? user.GoalWeightInLbs() : user.CurrentWeightInLbs(), true,
              [](float pounds) { LocalUser::Instance->SetGoalWeightInLbs(pounds); });
}

void BodyQuestions::AskWeight(const QString& title, const QString& message, float pounds, bool integer,
                              std::function<void(float)> store)
{
    const auto answered = [this, store](float weight) {
        // The dialog works in the user's units, so 70 typed as kilograms is stored as about 154
        // pounds.
        store(BodyUnits::LocalToPounds(weight));
        emit changed();
    };
    NumberPopupText* popup = m_screen->Manager()->PushNumericPopup(message, integer);
    popup->SetTitle(title);
    popup->SetLabel(IsMetric() ? "kg" : "lbs");
    popup->StartingValue = BodyUnits::LbsToLocal(pounds);
    // These limits apply to the number as typed, in kilograms or pounds, not to the stored pounds.
    popup->Min = 1;
    popup->Max = 9999;
    popup->OnClosedCallbackFloat = {this, answered};
}

void BodyQuestions::ChangeBirthDate()
{
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << QString("%1 (%2)").arg(QLocale::c().monthName(month), FormatNumber(month, u"00"));
    // List positions start at 0 and months at 1, so position 4 is May, stored as 5. The month is
    // saved before the year is asked, and stays changed even if no year follows.
    const auto chosen = [this](int index) {
        LocalUser::Instance->SetBirthMonth(index + 1);
        emit changed();
        AskBirthYear();
    };
    m_screen->Manager()->PushListSelectionPopup("Enter your birth month.", months,
                                                LocalUser::Instance->BirthMonth() - 1, {this, chosen});
}

void BodyQuestions::AskBirthYear()
{
    const int thisYear = DateTime::Now().Year();
    const auto answered = [this, thisYear](int year) {
        // Accepts 1900 up to last year; with any other year the stored one stays and nothing is
        // emitted.
        if (year < EarliestBirthYear || year >= thisYear)
            return;
        LocalUser::Instance->SetBirthYear(year);
        emit changed();
    };
    NumberPopupText* popup = m_screen->Manager()->PushNumericPopup("Enter your birth year.", true, {this, answered});
    popup->SetTitle("Birth Year");
    popup->StartingValue = float(LocalUser::Instance->BirthYear());
    popup->Min = EarliestBirthYear;
    popup->Max = float(thisYear);
}
