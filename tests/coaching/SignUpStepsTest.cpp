/*
 * Checks the rules behind the sign-up's steps without their screens: what the person's details
 * accept and show, when a phone number may go on, and what the support step then asks. The details
 * step writes through to the user's settings, so results are read from both sides. The support
 * step is built on the phone step and words its request by what last happened there, so the order
 * of calls on the phone step decides what support shows.
 */
#include "coaching/signup/SignUpSteps.h"
#include "support/ModelSandbox.h"
#include "ui/dialogs/Popup.h"

namespace {

/// The steps on their own, over the user's settings of an offline start.
class SignUpSteps : public ModelSandbox {
protected:
    void SetUp() override { StartOffline(); }
};

// One step object serves the whole table, and Load after each change makes it take up the stored
// gender, so a selection left over from the row before would show. The second half tries the
// setters: each takes just its own group of values, and a refused value returns false and leaves
// the stored one alone.
TEST_F(SignUpSteps, TheSexAndTheOtherGendersAreChosenApartAndShownAsTheirButtons)
{
    SignUpAbout about(User());
    about.Load(DateTime::Now());
    struct Case {
        QString gender;
        bool male, female, other;
        QString otherText;
    };
    const Case cases[] = {
        {"", false, false, false, "Other"},
        {"Male", true, false, false, "Other"},
        {"Female", false, true, false, "Other"},
        {"Agender", false, false, true, "Agender"},
        {"Prefer Not to Say", false, false, true, "Prefer Not to Say"},
        // A stored "Other" from elsewhere is another gender, and its button keeps its caption.
        {"Other", false, false, true, "Other"},
    };
    for (const Case& test : cases) {
        // Names the gender in a failure's message, since the checks are the same for each row.
        SCOPED_TRACE(test.gender.toStdString());
        User().SetUserGender(test.gender);
        about.Load(DateTime::Now());
        EXPECT_EQ(about.IsMaleSelected(), test.male);
        EXPECT_EQ(about.IsFemaleSelected(), test.female);
        EXPECT_EQ(about.IsOtherSelected(), test.other);
        EXPECT_EQ(about.OtherText(), test.otherText);
    }

    EXPECT_TRUE(about.ChooseSex("Male"));
    EXPECT_EQ(User().UserPronouns(), "He/Him/His");
    EXPECT_FALSE(about.ChooseSex("Agender"));
    EXPECT_TRUE(about.ChooseOtherGender("Agender"));
    EXPECT_EQ(User().UserGender(), "Agender");
    EXPECT_EQ(about.Pronouns(), "He/Him/His") << "another gender leaves the pronouns";
    EXPECT_FALSE(about.ChooseOtherGender("Female"));
    EXPECT_FALSE(about.ChooseOtherGender(""));
    EXPECT_EQ(User().UserGender(), "Agender");
    about.SetPronouns("");
    // Without pronouns the button invites the user to add some and does not stay blank.
    EXPECT_EQ(about.PronounsText(), "Add");
}

TEST_F(SignUpSteps, ThePersonsFiguresAreStoredInPoundsAndChecked)
{
    User().SetUsesMetric(true);
    User().SetFullName("");
    SignUpAbout about(User());
    about.Load(DateTime::Now());
    about.SetWeight(80);
    // 80 kg times 2.20462 is about 176.37 lb; the settings hold pounds whatever unit is entered.
    EXPECT_NEAR(User().CurrentWeightInLbs(), 176.37f, 0.01f);
    about.SetGoalWeight(70);
    about.ChooseSex("Female");
    // Weights and sex are given by now, so the empty name alone holds the step back.
    EXPECT_FALSE(about.Complete());
    EXPECT_TRUE(about.NameMissing());
    about.SetName("Ann");
    EXPECT_EQ(User().FullName(), "Ann");
    EXPECT_TRUE(about.Complete());
    // A height beyond the range is accepted but cut to the tallest allowed, unlike months and
    // years, which are refused.
    about.SetHeight(500);
    EXPECT_EQ(User().HeightInInches(), SignUpAbout::TallestInches);

    // The year is handed in, so the limits don't move with the clock. The current year itself is
    // already refused, as is 1899.
    const int thisYear = 2026;
    EXPECT_FALSE(about.SetBirthMonth(0));
    EXPECT_FALSE(about.SetBirthMonth(13));
    EXPECT_TRUE(about.SetBirthMonth(12));
    EXPECT_FALSE(about.SetBirthYear(1899, thisYear));
    EXPECT_FALSE(about.SetBirthYear(thisYear, thisYear));
    EXPECT_TRUE(about.SetBirthYear(1984, thisYear));
    EXPECT_EQ(about.BirthText(), "12 / 1984");
    EXPECT_EQ(User().BirthMonth(), 12);
    EXPECT_EQ(User().BirthYear(), 1984);
}

TEST_F(SignUpSteps, TheServersCheckOfTheNumberLeadsToTheNextStepAndSupportAsksAccordingly)
{
    SignUpPhone phone;
    // Support keeps hold of the phone step, so the checks below reach it without being passed on.
    SignUpSupport support(phone);
    phone.Load("+15551234567", std::nullopt);
    // The stored number loses its "+1", and with no country stored the United States is taken.
    EXPECT_EQ(phone.PhoneNumber(), "5551234567");
    EXPECT_EQ(phone.Country(), SignUpPhone::UnitedStates);
    EXPECT_TRUE(phone.ContinueUsable());
    phone.SetPhoneNumber("55512345");
    EXPECT_FALSE(phone.ContinueUsable()) << "eight digits are too few";
    phone.SetPhoneNumber("5551234567");

    // An answer that isn't known keeps the user on the step.
    EXPECT_EQ(phone.TakeCheck("nonsense"), SignUpPhone::Next::Stay);
    EXPECT_EQ(phone.TakeCheck("ok"), SignUpPhone::Next::Verification);

    // A number in use: support is offered only after a "Yes" and with an address.
    EXPECT_EQ(phone.TakeCheck("duplicate"), SignUpPhone::Next::Support);
    support.Load("ann");
    EXPECT_EQ(support.Email(), "");
    EXPECT_TRUE(support.RequestText().startsWith("The number [+1 (555) 123-4567] is already in use."));
    EXPECT_FALSE(support.IsEmailShown());
    // Answer 0 is "No": the user is pointed to another number and can't go on from here. Answer 1
    // is "Yes" and asks for an address.
    support.ChooseAnswer(0);
    EXPECT_EQ(support.Answer(), Popup::No);
    EXPECT_TRUE(support.IsAnotherNumberHintShown());
    EXPECT_FALSE(support.IsContinueShown());
    support.ChooseAnswer(1);
    EXPECT_EQ(support.AnswerIndex(), 1);
    EXPECT_TRUE(support.IsEmailShown());
    EXPECT_FALSE(support.IsContinueShown()) << "not without an address";
    support.SetEmail("ann@example.org");
    EXPECT_TRUE(support.IsContinueShown());
    EXPECT_EQ(support.ContinueText(), "Send to Support");
    EXPECT_TRUE(support.MessageBody(true).contains("[+15551234567] already exists"));

    // Another country is not served: closing is offered without an address.
    support.Load("");
    // The choice is refused and the country stays, yet the attempt is remembered, and support now
    // speaks of a country not served.
    EXPECT_FALSE(phone.ChooseCountry(SignUpPhone::Elsewhere));
    EXPECT_EQ(phone.Country(), SignUpPhone::UnitedStates) << "the country stays";
    EXPECT_TRUE(support.RequestText().startsWith("We do not currently service"));
    EXPECT_TRUE(support.IsEmailShown());
    EXPECT_TRUE(support.IsContinueShown());
    EXPECT_EQ(support.ContinueText(), "Close");
    support.SetEmail("ann@example.org");
    // The number appears without "+1" here, while the request about a number in use named it in
    // full.
    EXPECT_TRUE(support.MessageBody(false).contains("[5551234567] is not supported"));

    // No text came: the request is the general one.
    phone.NoTextCame();
    support.Load("ann@example.org");
    EXPECT_EQ(support.Email(), "ann@example.org") << "an account named by its address";
    // Loading again clears the earlier answer; -1 means that none is chosen.
    EXPECT_EQ(support.AnswerIndex(), -1);
    EXPECT_TRUE(support.RequestText().startsWith("If you have a valid US/CA phone number"));
    EXPECT_TRUE(support.MessageBody(false).contains("not received a confirmation text"));
    EXPECT_TRUE(phone.ChooseCountry(SignUpPhone::Canada));
    EXPECT_EQ(phone.CountryText(), "CANADA");
}

} // namespace
