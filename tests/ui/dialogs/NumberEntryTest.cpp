/*
 * Number popups, validators, steppers and the date picker get typed text and button presses, and
 * what they hold or report is compared with worked values. Limits and starting values are set
 * between the push and the first frame, so that the popup starts with them. Repeats of a held
 * button depend on the app's time, which the tests move on with PassTime or RunUntil. Answers
 * arrive through callbacks, and those of a date picker end up in m_picked.
 */
#include "base/Clock.h"
#include "ui/StackSandbox.h"
#include "ui/dialogs/numbers/NumericPopup.h"
#include "ui/dialogs/numbers/Validators.h"

namespace {

class NumberEntry : public StackSandbox {
protected:
    DateTimePicker* PickFrom(DateTime start, bool date, bool time)
    {
        DateTimePicker* picker =
            m_manager->PushDateTimePicker(start, date, time, {Scene(), [this](DateTime value) { m_picked = value; }});
        StepFrames();
        return picker;
    }

    /// What is left in a field after typing the keys one by one.
    static QString Typed(const QValidator& validator, const QString& keys)
    {
        QString text;
        for (const QChar key : keys) {
            QString attempt = text + key;
            int position = int(attempt.size());
            // Just an Invalid result drops the key; unfinished text stays, as in a real field. The
            // validator may rewrite the attempt, so the attempt is what is kept: in German "1."
            // becomes "1,".
            if (validator.validate(attempt, position) != QValidator::Invalid)
                text = attempt;
        }
        return text;
    }

    // Holds the last answer until another picker reports, so a picker that stays silent is noticed
    // only if the expected value differs from the one before.
    DateTime m_picked;
};

} // namespace

TEST_F(NumberEntry, TheTypedNumberIsHeldWithinItsBounds)
{
    // A maximum of 0 sets no limit of its own, and 9999 holds instead. Text that is no plain
    // number counts as 0 before the bounds apply: "-3" gives 0 even with a minimum of -9, and ""
    // gives the minimum of 1. Halves round to the even number, 2.5 to 2 and 3.5 to 4.
    const struct {
        const char* text;
        float min, max, value;
        int rounded;
    } cases[] = {{"75", 0, 50, 50, 50},   {"12000", 0, 0, 9999, 9999}, {"2,5", 0, 50, 2.5f, 2},
                 {"3.5", 0, 50, 3.5f, 4}, {"-3", -9, 50, 0, 0},        {"", 1, 50, 1, 1},
                 {"1e1", 0, 50, 0, 0},    {".5", 0, 50, 0.5f, 0},      {"7.", 0, 50, 7, 7}};
    for (const auto& sample : cases) {
        QList<float> reported;
        NumberPopupText* popup =
            m_manager->PushNumericPopup("", {Scene(), [&](float value) { reported.append(value); }});
        // Both callbacks fill one list, so the order is checked too: the exact value first, then
        // the rounded one.
        popup->OnClosedCallback = {Scene(), [&](int value) { reported.append(float(value)); }};
        popup->Min = sample.min;
        popup->Max = sample.max;
        StepFrames();
        popup->SetText(sample.text);
        popup->Complete();
        EXPECT_EQ(reported, QList<float>({sample.value, float(sample.rounded)})) << sample.text;
    }
}

TEST_F(NumberEntry, TheFieldHasRoomForTheMaximumAndTheStartingValue)
{
    // The limit is the digits of the maximum, plus two for decimals: 99999 gives 5 or 7. A maximum
    // of 0 counts as 9999, giving 4 or 6. For 99 that would be 4, but the starting "12.25" needs
    // 5.
    const struct {
        bool integer;
        float max, start;
        const char* text;
        int limit;
    } cases[] = {{true, 99999, 0, "", 5},
                 {false, 99999, 0, "0.0", 7},
                 {true, 0, 12, "12", 4},
                 {false, 0, 12.5f, "12.5", 6},
                 {false, 99, 12.25f, "12.25", 5}};
    for (const auto& sample : cases) {
        NumberPopupText* popup = m_manager->PushNumericPopup("", sample.integer);
        popup->Max = sample.max;
        popup->StartingValue = sample.start;
        StepFrames();
        EXPECT_EQ(popup->Text(), sample.text);
        EXPECT_EQ(popup->CharacterLimit(), sample.limit) << sample.text;
    }
}

TEST_F(NumberEntry, ValidatorsTakeOneSeparator)
{
    Clock::SetLocale(QLocale("de_DE"));
    EXPECT_EQ(Typed(EuropeDecimal(), "1.5.,x2"), "1,52");
    DecimalValidator validator;
    EXPECT_EQ(Typed(validator, "-1,5.x2"), "-1,52");
    // On a number pad both separators are dropped, so the digits close up to "152".
    validator.keyboardType = DecimalValidator::Keyboard::NumberPad;
    EXPECT_EQ(Typed(validator, "1,5.2"), "152");
}

TEST_F(NumberEntry, AStepperRepeatsWhileHeldAndTakesTypedText)
{
    auto* stepper = Make<InlineNumericUpDown>(1.f, 12.f, 1.f);
    // The press itself steps to 2. Nothing repeats within 0.14 s, and two repeats have come by
    // 0.22 s. Held on, the value stops at 12.
    stepper->Up();
    PassTime(0.14);
    EXPECT_EQ(stepper->Value(), 2);
    PassTime(0.08);
    EXPECT_EQ(stepper->Value(), 4);
    PassTime(2);
    stepper->Release();
    EXPECT_EQ(stepper->Value(), 12);
    stepper->Loop = true;
    stepper->Up();
    stepper->Release();
    // Time passes after the release to show that no repeat is left running once 12 has wrapped to
    // 1.
    PassTime(1);
    EXPECT_EQ(stepper->Value(), 1);

    Clock::SetLocale(QLocale("de_DE"));
    stepper->AcceptKeyboardInput();
    stepper->KeyboardTextChanged("2,5");
    EXPECT_EQ(stepper->Value(), 2.5f);
    stepper->KeyboardTextChanged("");
    EXPECT_EQ(stepper->Value(), 1);

    // Despite the variable's name, a stepper made without arguments still changes what it is
    // given: 0 becomes 1 and 5 becomes 0.
    auto* unbounded = Make<InlineNumericUpDown>();
    unbounded->SetValue(0);
    EXPECT_EQ(unbounded->Value(), 1);
    unbounded->SetValue(5);
    EXPECT_EQ(unbounded->Value(), 0);
}

TEST_F(NumberEntry, TheRepeatDialogSpeedsUpAndReportsOnLeaving)
{
    QList<float> reported;
    auto* popup = m_manager->Push<NumericPopup>();
    popup->Max = 0;
    popup->IncrementAmount = 0.5f;
    popup->OnClosedCallback = {Scene(), [&](int value) { reported.append(float(value)); }};
    popup->OnClosedCallbackFloat = {Scene(), [&](float value) { reported.append(value); }};
    StepFrames();
    popup->TapUp();
    // Steps of 0.5 alone would first pass 15.5 at 16; landing on 16.5 shows that they have grown.
    // The maximum of 0 does not stop the climb.
    ASSERT_TRUE(RunUntil([&] { return popup->Value() > 15.5f; }));
    EXPECT_EQ(popup->Value(), 16.5f);
    popup->TapDown();
    PassTime(5);
    EXPECT_EQ(popup->Value(), 0);

    popup->AcceptKeyboardInput();
    EXPECT_EQ(popup->KeyboardTextChanged("-"), "");
    EXPECT_EQ(popup->KeyboardTextChanged("7,456"), "7,456");
    popup->ButtonPressed(1);
    // The whole number is reported before the exact one, which is rounded to two decimals: 7.456
    // becomes 7.46.
    EXPECT_EQ(reported, QList<float>({7, 7.46f}));
}

TEST_F(NumberEntry, TheTwelveHourClockGivesEveryHourBack)
{
    // Hours 0 and 12 both read 12 on such a clock, so only the AM or PM tells them apart.
    for (const int hour : {0, 1, 11, 12, 13, 23}) {
        const DateTime start(2024, 5, 6, hour, 30);
        PickFrom(start, false, true)->CreateDate();
        EXPECT_EQ(m_picked, start);
    }
    DateTimePicker* picker = PickFrom({}, false, true);
    EXPECT_EQ(picker->Hour->DisplayText() + picker->Minute->DisplayText() + picker->AmPm(), "1200AM");
    picker->ToggleAmPm();
    picker->CreateDate();
    EXPECT_EQ(m_picked, DateTime(2026, 3, 7, 12));
}

TEST_F(NumberEntry, TheDayFollowsTheMonthAndTheYear)
{
    DateTimePicker* picker = PickFrom(DateTime(2023, 1, 31, 9), true, false);
    const auto typeYear = [&](const char* year) {
        picker->PickYear();
        StepFrames();
        m_manager->FindOnStack<NumberPopupText>()->SetText(year);
        m_manager->FindOnStack<NumberPopupText>()->Complete();
    };
    picker->Month->SetValue(2);
    EXPECT_EQ(picker->Day->Value(), 28);
    // 2010 is below the first year on offer and is held at 2015. The leap year 2024 then lets day
    // 29 stand, which 2023 cut to 28.
    typeYear("2010");
    EXPECT_EQ(picker->Year(), 2015);
    typeYear("2024");
    picker->Day->SetValue(29);
    picker->DatePicked();
    // No time was asked for, so the 9 o'clock of the start is dropped.
    EXPECT_EQ(m_picked, DateTime(2024, 2, 29));
    EXPECT_EQ(StackText(), "Home");
}
