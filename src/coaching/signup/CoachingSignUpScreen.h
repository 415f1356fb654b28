#pragma once

#include "ui/stack/UIState.h"

class SupportSender;

/// The coaching sign-up: what the coach needs to know, the disclaimer, a US or Canadian phone number, and its
/// confirmation by a reply to our text, with a request to support when the number cannot be used.
class CoachingSignUpScreen : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int step READ Step NOTIFY changed)
    Q_PROPERTY(QString disclaimerText READ DisclaimerText CONSTANT)
    Q_PROPERTY(QString agreeText MEMBER DisclaimerAgreeText CONSTANT)
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY changed)
    Q_PROPERTY(QString birthText READ BirthText NOTIFY changed)
    Q_PROPERTY(QString heightText READ HeightText NOTIFY changed)
    Q_PROPERTY(QString weightText READ WeightText NOTIFY changed)
    Q_PROPERTY(QString goalWeightText READ GoalWeightText NOTIFY changed)
    Q_PROPERTY(QString gender READ Gender NOTIFY changed)
    Q_PROPERTY(QString otherText READ OtherText NOTIFY changed)
    Q_PROPERTY(QString pronouns READ Pronouns NOTIFY changed)
    Q_PROPERTY(bool complete READ Complete NOTIFY changed)
    Q_PROPERTY(bool nameMissing READ NameMissing NOTIFY changed)
    Q_PROPERTY(bool goalMissing READ GoalMissing NOTIFY changed)
    Q_PROPERTY(bool genderMissing READ GenderMissing NOTIFY changed)
    Q_PROPERTY(bool disclaimerAccepted READ DisclaimerAccepted NOTIFY changed)
    Q_PROPERTY(QString countryText READ CountryText NOTIFY changed)
    Q_PROPERTY(QString phoneNumber READ PhoneNumber WRITE PhoneNumberUpdate NOTIFY changed)
    Q_PROPERTY(QString phoneDisplayText READ PhoneDisplayText NOTIFY changed)
    Q_PROPERTY(bool phoneContinueUsable READ PhoneContinueUsable NOTIFY changed)
    Q_PROPERTY(bool duplicate READ Duplicate NOTIFY changed)
    Q_PROPERTY(QString supportRequestText READ SupportRequestText NOTIFY changed)
    Q_PROPERTY(QString numberText READ NumberText NOTIFY changed)
    Q_PROPERTY(QString supportEmail READ SupportEmail WRITE SetSupportEmail NOTIFY changed)
    Q_PROPERTY(int contactAnswer READ ContactAnswer WRITE SetContactAnswer NOTIFY changed)
    Q_PROPERTY(bool supportContinueShown READ SupportContinueShown NOTIFY changed)
    Q_PROPERTY(bool duplicateYesShown READ DuplicateYesShown NOTIFY changed)
    Q_PROPERTY(QString verificationInstructions READ VerificationInstructions NOTIFY changed)
    Q_PROPERTY(bool resendUsable READ ResendUsable NOTIFY changed)
    Q_PROPERTY(double resendFill READ ResendFill NOTIFY changed)
public:
    enum Steps { UserInfo = 0, Disclaimer = 1, PhoneNumberInput = 2, Support = 3, Verification = 4 };
    Q_ENUM(Steps)
    /// The answers of the duplicate number's question.
    enum Answer { Unanswered = 0, No = 1, Yes = 2 };
    Q_ENUM(Answer)

    static constexpr int ResendSeconds = 60;
    static constexpr double SendSeconds = 20;
    static const QString DisclaimerMainText;
    static const QString DisclaimerEndText;
    static const QString DisclaimerAgreeText;

    int Step() const { return m_currentStep; }
    static QString DisclaimerText() { return DisclaimerMainText + "\n\n" + DisclaimerEndText; }
    const QString& Name() const { return m_name; }
    void SetName(const QString& name);
    QString BirthText() const { return QString::number(m_birthMonth) + " / " + QString::number(m_birthYear); }
    QString HeightText() const;
    QString WeightText() const;
    QString GoalWeightText() const;
    const QString& Gender() const { return m_gender; }
    QString OtherText() const;
    const QString& Pronouns() const { return m_pronouns; }
    bool Complete() const;
    bool NameMissing() const { return !Complete() && m_name.isEmpty(); }
    bool GoalMissing() const { return !Complete() && m_goalWeight < 1; }
    bool GenderMissing() const { return !Complete() && m_gender.isEmpty(); }
    bool DisclaimerAccepted() const { return m_disclaimerAccepted; }
    QString CountryText() const { return m_country == "US" ? "UNITED STATES" : "CANADA"; }
    const QString& PhoneNumber() const { return m_phoneNumber; }
    QString PhoneDisplayText() const;
    bool PhoneContinueUsable() const { return !m_country.isEmpty() && m_phoneNumber.size() > 8; }
    bool Duplicate() const { return m_duplicate; }
    QString SupportRequestText() const;
    QString NumberText() const;
    const QString& SupportEmail() const { return m_email; }
    void SetSupportEmail(const QString& email) { Set(m_email, email); }
    int ContactAnswer() const { return m_contactAnswer; }
    void SetContactAnswer(int answer) { Set(m_contactAnswer, answer); }
    bool SupportContinueShown() const { return m_email.contains('@') || m_notServed; }
    bool DuplicateYesShown() const { return m_contactAnswer == Yes && m_email.contains('@'); }
    QString VerificationInstructions() const;
    bool ResendUsable() const { return m_resendFill <= 0 && !IsLoading(); }
    double ResendFill() const { return m_resendFill; }

    Q_INVOKABLE virtual void TappedBackButton();
    virtual void UpdateScreen();
    virtual void SetWizardScreenAsActive() { emit changed(); }
    Q_INVOKABLE void MoveToNextScreen(int nextScreen);

    Q_INVOKABLE void FullNameInfoTap();
    Q_INVOKABLE void UserHeightUpdate();
    void HeightChanged(float inches);
    Q_INVOKABLE void UserWeightUpdate();
    void UserWeightChanged(float weight);
    Q_INVOKABLE void GoalWeightUpdate();
    void GoalWeightChanged(float weight);
    Q_INVOKABLE void UserBirthUpdate();
    /// The birth month and year were changed elsewhere: shows the stored ones.
    void UserBirthdateChanged();
    Q_INVOKABLE void GenderInfoTap();
    Q_INVOKABLE void UserGenderUpdate(const QString& gender);
    Q_INVOKABLE void UserPronounsTapped();
    Q_INVOKABLE void DisclaimerAgreementUpdate();
    QString CollectLegalText() const;

    Q_INVOKABLE void CountryIDTapped();
    void PhoneNumberUpdate(const QString& digits);
    Q_INVOKABLE void SaveTextSignUpAndMoveToConfirmationScreen();
    Q_INVOKABLE void ContactSupportWithDuplicateNumber();
    Q_INVOKABLE void CloseUnsupportedNumber();
    Q_INVOKABLE void UnsupportedVerificationTapped();
    Q_INVOKABLE void ResendVerificationTapped();
    void CheckForVerifiedPhone();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void PersonalInformationSetUp();
    /// The dialog for the current weight or the goal weight, in the user's unit.
    void AskWeight(bool goal);
    void CompletenessCheck();
    void PhoneNumberSetUp();
    void SupportSetUp();
    void VerificationSetUp();
    void ShowThankYouMessageAndPop();
    void StopWork();
    void Busy(const QString& message);
    Routine CreateProfile();
    Routine ResendTimer();
    Routine Resend();
    /// Back in the app: the verified number is looked for once the profile and the user have both been refreshed.
    Routine CheckPhoneAfterResume();
    Routine SaveSupportForDuplicateOrUnsupportedNumberMessage(bool duplicateNumber);

    int m_currentStep = UserInfo;
    int m_lastStep = Verification;
    bool m_disclaimerAccepted = false;
    QString m_phoneNumber;
    QString m_country = "US";
    bool m_duplicate = false;
    bool m_notServed = false;
    QString m_name;
    float m_height = 0;
    float m_weight = 0;
    float m_goalWeight = 0;
    int m_birthMonth = 1;
    int m_birthYear = 1990;
    /// The screen is storing a birth month or year of its own.
    bool m_storingBirth = false;
    QString m_gender;
    QString m_pronouns;
    QString m_email;
    int m_contactAnswer = Unanswered;
    double m_resendFill = 0;
    SupportSender* m_sender = nullptr;
};
