/*
 * Holds the data and the rules behind three sign-up steps: the person, the phone number and the
 * request to support. The person's setters write to the user's settings and keep a copy to show,
 * with weights held in pounds whatever unit was typed. The phone step reduces the server's answer
 * or the country choice to two flags, and the support step reads those flags to pick its wording,
 * its fields and its message. Changes are announced by `changed`, on which the properties depend.
 */
#include "coaching/signup/SignUpSteps.h"

#include "coaching/records/CoachingPhone.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Popup.h"

namespace {

/// The age that a new user has until one is given, and from which no birth date is guessed.
constexpr int UnsetAge = 30;
constexpr float LeastWeight = 10;
constexpr int MonthsInYear = 12;

} // namespace

// The person.

SignUpAbout::SignUpAbout(LocalUser& user, QObject* parent)
    : QObject(parent)
    , m_user(user)
{
}

QStringList SignUpAbout::OtherGenders()
{
    return {"Non-Binary", "Genderfluid",           "Genderqueer",      "Agender",
            "Intersex",   "Gender Non-Conforming", "Prefer Not to Say"};
}

void SignUpAbout::Load(DateTime now)
{
    m_name = m_user.FullName();
    m_weight = m_user.CurrentWeightInLbs();
    m_goalWeight = m_user.GoalWeightInLbs();
    m_height = m_user.HeightInInches();
    const int year = now.Year();
    // Three signs together mark a guessed date: January, a year exactly thirty back, and an age
    // other than thirty. In 2024, a stored 1 / 1994 with an age of 42 is shown as the current
    // month of 1982. Only the shown fields differ; nothing is written to the settings here.
    if (m_user.Age() != UnsetAge && m_user.BirthMonth() == 1 && m_user.BirthYear() == year - UnsetAge) {
        m_birthMonth = now.Month();
        m_birthYear = year - m_user.Age();
    } else {
        m_birthMonth = m_user.BirthMonth();
        m_birthYear = m_user.BirthYear();
    }
    m_gender = m_user.UserGender();
    m_pronouns = m_user.UserPronouns();
    emit changed();
}

void SignUpAbout::ShowStoredBirth()
{
    // Skips the guess made in Load, so even a January of thirty years ago is shown as stored.
    m_birthMonth = m_user.BirthMonth();
    m_birthYear = m_user.BirthYear();
    emit changed();
}

void SignUpAbout::SetName(const QString& name)
{
    m_name = name;
    if (m_user.FullName() != m_name)
        m_user.SetFullName(m_name);
    emit changed();
}

void SignUpAbout::SetHeight(float inches)
{
    // The limited height goes to both the field and the settings: 130 inches becomes 120 in each.
    m_height = std::min(inches, TallestInches);
    m_user.SetHeightInInches(m_height);
    emit changed();
}

float SignUpAbout::Pounds(float typed) const
{
    // Every typed weight passes through here before it is kept or stored. With metric units 70
    // becomes about 154; otherwise the number is already in pounds.
    return m_user.UsesMetric() ? BodyUnits::KGToPounds(typed) : typed;
}

void SignUpAbout::SetWeight(float typed)
{
    m_weight = Pounds(typed);
    m_user.SetCurrentWeightInLbs(m_weight);
    emit changed();
}

void SignUpAbout::SetGoalWeight(float typed)
{
    m_goalWeight = Pounds(typed);
    m_user.SetGoalWeightInLbs(m_goalWeight);
    emit changed();
}

bool SignUpAbout::SetBirthMonth(int month)
{
    if (month < 1 || month > MonthsInYear)
        return false;
    m_birthMonth = month;
    // The flag is up only during the setter call, so code that runs inside that call can tell this
    // step's own change from one made elsewhere. It is down again before `changed` is emitted.
    m_storingBirth = true;
    m_user.SetBirthMonth(month);
    m_storingBirth = false;
    emit changed();
    return true;
}

bool SignUpAbout::SetBirthYear(int year, int thisYear)
{
    // With `thisYear` 2024, the years 1900 to 2023 pass. A refused year leaves the field and the
    // settings untouched and emits nothing.
    if (year < EarliestBirthYear || year >= thisYear)
        return false;
    m_birthYear = year;
    m_storingBirth = true;
    m_user.SetBirthYear(year);
    m_storingBirth = false;
    emit changed();
    return true;
}

bool SignUpAbout::ChooseSex(const QString& gender)
{
    if (gender != Male && gender != Female)
        return false;
    m_gender = gender;
    m_user.SetUserGender(gender);
    // Replaces pronouns picked earlier, so a choice made by hand has to come after this one.
    m_pronouns = gender == Male ? "He/Him/His" : "She/Her/Hers";
    m_user.SetUserPronouns(m_pronouns);
    emit changed();
    return true;
}

bool SignUpAbout::ChooseOtherGender(const QString& gender)
{
    if (!OtherGenders().contains(gender))
        return false;
    // The pronouns stay as they were: going from "Male" to "Agender" keeps "He/Him/His" until
    // SetPronouns is called.
    m_gender = gender;
    m_user.SetUserGender(gender);
    emit changed();
    return true;
}

void SignUpAbout::SetPronouns(const QString& pronouns)
{
    m_pronouns = pronouns;
    m_user.SetUserPronouns(pronouns);
    emit changed();
}

QString SignUpAbout::HeightText() const
{
    // Formatted from the user's settings and not from `m_height`, so SetHeight has to store the
    // height before it signals.
    return m_user.FormattedHeight();
}

QString SignUpAbout::WeightText() const
{
    return BodyUnits::LbsToLocalString(m_weight);
}

QString SignUpAbout::GoalWeightText() const
{
    return BodyUnits::LbsToLocalString(m_goalWeight);
}

QString SignUpAbout::OtherText() const
{
    return IsOtherSelected() && m_gender != Other ? m_gender : Other;
}

bool SignUpAbout::Complete() const
{
    // A weight of exactly 10 fails while a goal of 10 passes. Height, birth date and pronouns do
    // not hold the step back.
    return !m_name.isEmpty() && !m_gender.isEmpty() && m_weight > LeastWeight && m_goalWeight >= LeastWeight;
}

// The number.

void SignUpPhone::Load(const QString& number, const std::optional<QString>& country)
{
    // The prefix is dropped because FullNumber and NumberText add it again: "+12125550100" is kept
    // as "2125550100".
    m_phoneNumber = number.startsWith("+1") ? number.mid(2) : number;
    if (country)
        m_country = *country;
    emit changed();
}

void SignUpPhone::SetPhoneNumber(const QString& digits)
{
    if (m_phoneNumber == digits)
        return;
    m_phoneNumber = digits;
    emit changed();
}

bool SignUpPhone::ChooseCountry(const QString& tag)
{
    if (tag == Elsewhere) {
        // The two flags are never both true, so setting one clears the other.
        m_duplicate = false;
        m_notServed = true;
        emit changed();
        return false;
    }
    m_country = tag;
    emit changed();
    return true;
}

SignUpPhone::Next SignUpPhone::TakeCheck(const QString& result)
{
    if (result == "ok") {
        m_duplicate = m_notServed = false;
        emit changed();
        return Next::Verification;
    }
    if (result == "duplicate" || result == "unsupported") {
        m_duplicate = result == "duplicate";
        m_notServed = false;
        emit changed();
        return Next::Support;
    }
    return Next::Stay;
}

void SignUpPhone::NoTextCame()
{
    // With both flags down, the support step falls through to its wording for a text that never
    // arrived.
    m_duplicate = m_notServed = false;
    emit changed();
}

QString SignUpPhone::PhoneDisplayText() const
{
    return m_phoneNumber.isEmpty() ? QString() : CoachingPhone::PhoneDisplayFormatter(m_phoneNumber);
}

QString SignUpPhone::NumberText() const
{
    return "[+1 " + CoachingPhone::PhoneDisplayFormatter(m_phoneNumber) + "]";
}

// Support.

SignUpSupport::SignUpSupport(const SignUpPhone& phone, QObject* parent)
    : QObject(parent)
    , m_phone(phone)
{
    // The support texts and visibility depend on the phone's flags, so its signal is passed on as
    // this step's own. The phone step is held by reference and must outlive this object.
    connect(&phone, &SignUpPhone::changed, this, &SignUpSupport::changed);
}

void SignUpSupport::Load(const QString& username)
{
    // A name without "@" is no address, so the field starts empty.
    m_email = username.contains(u'@') ? username : QString();
    m_answer = Unanswered;
    emit changed();
}

void SignUpSupport::SetEmail(const QString& email)
{
    if (m_email == email)
        return;
    m_email = email;
    emit changed();
}

void SignUpSupport::ChooseAnswer(int index)
{
    // "No" comes first, as in a yes/no dialog.
    const int answer = index == 0 ? Popup::No : index == 1 ? Popup::Yes : Unanswered;
    if (m_answer == answer)
        return;
    m_answer = answer;
    emit changed();
}

int SignUpSupport::AnswerIndex() const
{
    // The reverse of ChooseAnswer; -1 means that neither entry is selected.
    return m_answer == Popup::No ? 0 : m_answer == Popup::Yes ? 1 : -1;
}

QString SignUpSupport::RequestText() const
{
    if (m_phone.Duplicate())
        return "The number " + m_phone.NumberText() + " is already in use. Would you like us to help?";
    if (m_phone.NotServed())
        return "We do not currently service users with phone numbers outside the US or Canada. If you have a valid "
               "US/CA phone number, you can re-enter it by tapping 'BACK' above.\n\nOtherwise, enter your email below "
               "and we will get in touch if any changes occur with our Coaching service.";
    return "If you have a valid US/CA phone number, you can re-enter it by tapping 'BACK' above.\n\nOtherwise, enter "
           "your email below and we will get in touch to address the issues you're experiencing with the Coaching "
           "sign-up process.";
}

bool SignUpSupport::IsAnotherNumberHintShown() const
{
    return m_phone.Duplicate() && m_answer == Popup::No;
}

bool SignUpSupport::IsEmailShown() const
{
    // For a number in use the address waits for a "Yes"; in the other cases it is asked for at
    // once.
    return !m_phone.Duplicate() || m_answer == Popup::Yes;
}

bool SignUpSupport::IsContinueShown() const
{
    if (m_phone.Duplicate())
        return m_answer == Popup::Yes && HasAddress();
    // A number not served may go on without an address, when the button reads "Close". If no text
    // came, an address is needed.
    return HasAddress() || m_phone.NotServed();
}

QString SignUpSupport::MessageBody(bool duplicateNumber) const
{
    const QString n = m_phone.PhoneNumber();
    const QString e = m_email;
    // The caller's argument decides here, not the phone's own duplicate flag, and it takes
    // precedence over a number not served.
    if (duplicateNumber)
        return "Automatic Message: My phone number [+1" + n
               + "] already exists in your system. I tried to sign up for "
                 "coaching, but was told I cannot use this phone number to do so. Please help me resolve this issue. "
                 "Response email is ["
               + e + "].";
    if (m_phone.NotServed())
        return "Automatic Message: My phone number [" + n
               + "] is not supported by your system at the moment. Please "
                 "contact me in future if any changes occur that allows you to support countries outside of the US/CA. "
                 "Response email is ["
               + e + "].";
    return "Automatic Message: I have not received a confirmation text message at my provided phone number [+1" + n
           + "]. I tried to sign up for coaching, but cannot complete the final verification step. Please help me "
             "resolve this issue. Response email is ["
           + e + "].";
}
