#pragma once

#include "base/DateTime.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <optional>

class LocalUser;

/// The sign-up's first step: what the coach needs to know about the person. Each change is stored in the user's
/// settings at once.
class SignUpAbout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY changed)
    Q_PROPERTY(QString birthText READ BirthText NOTIFY changed)
    Q_PROPERTY(QString heightText READ HeightText NOTIFY changed)
    Q_PROPERTY(QString weightText READ WeightText NOTIFY changed)
    Q_PROPERTY(QString goalWeightText READ GoalWeightText NOTIFY changed)
    Q_PROPERTY(bool maleSelected READ IsMaleSelected NOTIFY changed)
    Q_PROPERTY(bool femaleSelected READ IsFemaleSelected NOTIFY changed)
    Q_PROPERTY(bool otherSelected READ IsOtherSelected NOTIFY changed)
    Q_PROPERTY(QString otherText READ OtherText NOTIFY changed)
    Q_PROPERTY(QString pronounsText READ PronounsText NOTIFY changed)
    Q_PROPERTY(bool complete READ Complete NOTIFY changed)
    Q_PROPERTY(bool nameMissing READ NameMissing NOTIFY changed)
    Q_PROPERTY(bool goalMissing READ GoalMissing NOTIFY changed)
    Q_PROPERTY(bool genderMissing READ GenderMissing NOTIFY changed)
public:
    static inline const QString Male = "Male", Female = "Female", Other = "Other";
    static constexpr int EarliestBirthYear = 1900;
    static constexpr float TallestInches = 120;

    SignUpAbout(LocalUser& user, QObject* parent = nullptr);

    /// The choices behind "Other".
    static QStringList OtherGenders();

    /// Reads what the user's settings hold. A birth date that was never set but guessed from the age is shown as this
    /// month of the year that the age gives.
    void Load(DateTime now);
    /// The birth month and year were changed elsewhere: shows the stored ones.
    void ShowStoredBirth();

    void SetName(const QString& name);
    void SetHeight(float inches);
    /// A weight as typed, in the user's unit.
    void SetWeight(float typed);
    void SetGoalWeight(float typed);
    /// 1 to 12; false for another.
    bool SetBirthMonth(int month);
    /// False for a year before `EarliestBirthYear` or from `thisYear` on.
    bool SetBirthYear(int year, int thisYear);
    /// "Male" or "Female", with their pronouns; false for another text.
    bool ChooseSex(const QString& gender);
    /// One of `OtherGenders()`; false for another text.
    bool ChooseOtherGender(const QString& gender);
    void SetPronouns(const QString& pronouns);

    const QString& Name() const { return m_name; }
    float Height() const { return m_height; }
    float Weight() const { return m_weight; }
    float GoalWeight() const { return m_goalWeight; }
    int BirthMonth() const { return m_birthMonth; }
    int BirthYear() const { return m_birthYear; }
    const QString& Gender() const { return m_gender; }
    const QString& Pronouns() const { return m_pronouns; }
    /// True while this step stores a birth month or year itself.
    bool IsStoringBirth() const { return m_storingBirth; }

    QString BirthText() const { return QString::number(m_birthMonth) + " / " + QString::number(m_birthYear); }
    QString HeightText() const;
    QString WeightText() const;
    QString GoalWeightText() const;
    bool IsMaleSelected() const { return m_gender == Male; }
    bool IsFemaleSelected() const { return m_gender == Female; }
    /// Any gender but none, male and female.
    bool IsOtherSelected() const { return !m_gender.isEmpty() && m_gender != Male && m_gender != Female; }
    /// The other gender chosen, else "Other".
    QString OtherText() const;
    /// The pronouns, or "Add" while there are none.
    QString PronounsText() const { return m_pronouns.isEmpty() ? QString("Add") : m_pronouns; }
    /// A name, a sex, a weight above 10 pounds and a goal of at least 10.
    bool Complete() const;
    bool NameMissing() const { return !Complete() && m_name.isEmpty(); }
    /// Shown as missing only below a pound.
    bool GoalMissing() const { return !Complete() && m_goalWeight < 1; }
    bool GenderMissing() const { return !Complete() && m_gender.isEmpty(); }

signals:
    void changed();

private:
    float Pounds(float typed) const;

    LocalUser& m_user;
    QString m_name;
    float m_height = 0;
    float m_weight = 0;
    float m_goalWeight = 0;
    int m_birthMonth = 1;
    int m_birthYear = 1990;
    bool m_storingBirth = false;
    QString m_gender;
    QString m_pronouns;
};

/// The sign-up's phone step: a US or Canadian number and what the server said of it.
class SignUpPhone : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString countryText READ CountryText NOTIFY changed)
    Q_PROPERTY(QString phoneNumber READ PhoneNumber WRITE SetPhoneNumber NOTIFY changed)
    Q_PROPERTY(QString phoneDisplayText READ PhoneDisplayText NOTIFY changed)
    Q_PROPERTY(bool continueUsable READ ContinueUsable NOTIFY changed)
    Q_PROPERTY(bool duplicate READ Duplicate NOTIFY changed)
    Q_PROPERTY(QString numberText READ NumberText NOTIFY changed)
public:
    static inline const QString UnitedStates = "US", Canada = "CA", Elsewhere = "Other";
    /// Where the server's check of a number leads.
    enum class Next { Stay, Verification, Support };

    using QObject::QObject;

    /// The country tags in the order of the list that offers them.
    static QStringList CountryTags() { return {UnitedStates, Canada, Elsewhere}; }

    /// A number is long enough to check from this many digits on.
    static constexpr int ShortestNumber = 9;

    /// The number given before, with or without its "+1", and the country it was given for, if any.
    void Load(const QString& number, const std::optional<QString>& country);
    void SetPhoneNumber(const QString& digits);
    /// Another country than the two served marks the number as not served and leaves the country as it was; false
    /// then.
    bool ChooseCountry(const QString& tag);
    /// The server's answer to the check: "ok", "duplicate" or "unsupported"; another one changes nothing.
    Next TakeCheck(const QString& result);
    /// The person says that no text came.
    void NoTextCame();

    const QString& Country() const { return m_country; }
    const QString& PhoneNumber() const { return m_phoneNumber; }
    QString FullNumber() const { return "+1" + m_phoneNumber; }
    QString CountryText() const { return m_country == UnitedStates ? "UNITED STATES" : "CANADA"; }
    QString PhoneDisplayText() const;
    bool ContinueUsable() const { return !m_country.isEmpty() && m_phoneNumber.size() >= ShortestNumber; }
    bool Duplicate() const { return m_duplicate; }
    bool NotServed() const { return m_notServed; }
    /// The number in brackets, as the duplicate's question names it.
    QString NumberText() const;

signals:
    void changed();

private:
    QString m_phoneNumber;
    QString m_country = UnitedStates;
    bool m_duplicate = false;
    bool m_notServed = false;
};

/// The sign-up's support step, for a number that cannot be used: the question for a number in use, the address to
/// answer to, and the message to support.
class SignUpSupport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString requestText READ RequestText NOTIFY changed)
    Q_PROPERTY(QString email READ Email WRITE SetEmail NOTIFY changed)
    Q_PROPERTY(int answerIndex READ AnswerIndex NOTIFY changed)
    Q_PROPERTY(bool anotherNumberHintShown READ IsAnotherNumberHintShown NOTIFY changed)
    Q_PROPERTY(bool emailShown READ IsEmailShown NOTIFY changed)
    Q_PROPERTY(bool continueShown READ IsContinueShown NOTIFY changed)
    Q_PROPERTY(QString continueText READ ContinueText NOTIFY changed)
public:
    /// The question of a number in use has not been answered.
    static constexpr int Unanswered = 0;

    SignUpSupport(const SignUpPhone& phone, QObject* parent = nullptr);

    /// Starts again, with the account's address when its name is one.
    void Load(const QString& username);
    void SetEmail(const QString& email);
    /// The answer to the question of a number in use, by its place among "No" and "Yes".
    Q_INVOKABLE void ChooseAnswer(int index);

    const QString& Email() const { return m_email; }
    bool HasAddress() const { return m_email.contains(u'@'); }
    int Answer() const { return m_answer; }
    int AnswerIndex() const;
    QString RequestText() const;
    bool IsAnotherNumberHintShown() const;
    bool IsEmailShown() const;
    bool IsContinueShown() const;
    QString ContinueText() const { return HasAddress() ? "Send to Support" : "Close"; }
    /// What support is sent about the number: one in use (`duplicateNumber`), one not served, or one that got no text.
    QString MessageBody(bool duplicateNumber) const;

signals:
    void changed();

private:
    const SignUpPhone& m_phone;
    QString m_email;
    int m_answer = Unanswered;
};
