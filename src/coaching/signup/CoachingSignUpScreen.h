#pragma once

#include "ui/stack/UIState.h"

class SignUpAbout;
class SignUpPhone;
class SignUpSupport;
class SupportSender;
Q_MOC_INCLUDE("coaching/signup/SignUpSteps.h")

/// The coaching sign-up: what the coach needs to know, the disclaimer, a US or Canadian phone number, and its
/// confirmation by a reply to our text, with a request to support when the number cannot be used. The person, the
/// number and the support request are steps of their own; this screen leads from one to the next and asks for what
/// the steps need.
class CoachingSignUpScreen : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int step READ Step NOTIFY changed)
    Q_PROPERTY(SignUpAbout* about READ AboutStep CONSTANT)
    Q_PROPERTY(SignUpPhone* phone READ PhoneStep CONSTANT)
    Q_PROPERTY(SignUpSupport* support READ SupportStep CONSTANT)
    Q_PROPERTY(QString disclaimerText READ DisclaimerText CONSTANT)
    Q_PROPERTY(QString agreeText MEMBER DisclaimerAgreeText CONSTANT)
    Q_PROPERTY(bool disclaimerAccepted READ DisclaimerAccepted NOTIFY changed)
    Q_PROPERTY(QString verificationInstructions READ VerificationInstructions NOTIFY changed)
    Q_PROPERTY(bool resendUsable READ ResendUsable NOTIFY changed)
    Q_PROPERTY(double resendFill READ ResendFill NOTIFY changed)
public:
    enum Steps { UserInfo = 0, Disclaimer = 1, PhoneNumberInput = 2, Support = 3, Verification = 4 };
    Q_ENUM(Steps)

    static constexpr int ResendSeconds = 60;
    static constexpr double SendSeconds = 20;
    static const QString DisclaimerMainText;
    static const QString DisclaimerEndText;
    static const QString DisclaimerAgreeText;

    int Step() const { return m_currentStep; }
    SignUpAbout* AboutStep() const { return m_about; }
    SignUpPhone* PhoneStep() const { return m_phone; }
    SignUpSupport* SupportStep() const { return m_support; }
    static QString DisclaimerText() { return DisclaimerMainText + "\n\n" + DisclaimerEndText; }
    bool DisclaimerAccepted() const { return m_disclaimerAccepted; }
    QString VerificationInstructions() const;
    bool ResendUsable() const { return m_resendFill <= 0 && !IsLoading(); }
    double ResendFill() const { return m_resendFill; }

    Q_INVOKABLE void TappedBackButton();
    void UpdateScreen();
    Q_INVOKABLE void MoveToNextScreen(int nextScreen);

    Q_INVOKABLE void FullNameInfoTap();
    Q_INVOKABLE void UserHeightUpdate();
    Q_INVOKABLE void UserWeightUpdate();
    Q_INVOKABLE void GoalWeightUpdate();
    Q_INVOKABLE void UserBirthUpdate();
    Q_INVOKABLE void GenderInfoTap();
    /// "Male" or "Female" at once; anything else asks for the other gender in a list.
    Q_INVOKABLE void UserGenderUpdate(const QString& gender);
    Q_INVOKABLE void UserPronounsTapped();
    Q_INVOKABLE void DisclaimerAgreementUpdate();
    QString CollectLegalText() const;

    Q_INVOKABLE void CountryIDTapped();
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
    /// The dialog for the current weight or the goal weight, in the user's unit.
    void AskWeight(bool goal);
    void PhoneNumberSetUp();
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
    SignUpAbout* m_about = nullptr;
    SignUpPhone* m_phone = nullptr;
    SignUpSupport* m_support = nullptr;
    double m_resendFill = 0;
    SupportSender* m_sender = nullptr;
};
