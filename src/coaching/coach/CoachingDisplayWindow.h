/*
 * Holds the state that QML draws for the coach screen and takes its taps back. The screen shows
 * one of five views at a time, and its properties share the signal `changed`, so one emit makes
 * QML read them again. Text fields write through setters, while the usable flags for feedback and
 * phone number are worked out from the stored text on each read. The questionnaire is a list of
 * row objects, and each row keeps its question, its answer and a pointer back to the screen.
 * Longer work is declared as routines, which StopWork ends.
 */
#pragma once

#include "coaching/records/CoachingRecords.h"
#include "ui/stack/UIState.h"

class CoachingDisplayWindow;

/// One question of the post-sign-up questionnaire and the answer given.
class QuestionnaireButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString questionText READ QuestionText CONSTANT)
    Q_PROPERTY(QString answerText READ AnswerText NOTIFY changed)
    Q_PROPERTY(bool answered READ Answered NOTIFY changed)
public:
    QuestionnaireButton(int index, const QString& question, CoachingDisplayWindow* parent);

    // The index counts from 0 and the shown number from 1, so index 0 reads "1. " and the
    // question.
    QString QuestionText() const { return QString::number(m_index + 1) + ". " + m_question; }
    // The prompt stands in for an empty answer on the screen alone; Answer and GetFinalQA give the
    // empty text itself.
    QString AnswerText() const { return m_answer.isEmpty() ? "Tap to enter your response." : m_answer; }
    bool Answered() const { return !m_answer.isEmpty(); }
    const QString& Answer() const { return m_answer; }
    QString GetFinalQA() const { return "Q: " + m_question + "\nA: " + m_answer; }

    /// Asks the question; asked by the screen rather than tapped, a closed dialog goes on to the next question.
    Q_INVOKABLE void Tapped(bool tappedByUser = true);

signals:
    // Must follow each change of m_answer, or QML keeps the old answer text and answered state;
    // the question is CONSTANT and is not read again.
    void changed();

private:
    int m_index;
    QString m_question;
    QString m_answer;
    CoachingDisplayWindow* m_screen;
};

/// The coach screen: the coach's name and number, feedback, a request for another coach, a new phone number, and the
/// questionnaire that tells a new coach about the user.
class CoachingDisplayWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(View view READ CurrentView NOTIFY changed)
    Q_PROPERTY(QString titleText READ TitleText NOTIFY changed)
    Q_PROPERTY(QString coachName READ CoachName NOTIFY changed)
    Q_PROPERTY(QString coachNumberText READ CoachNumberText NOTIFY changed)
    Q_PROPERTY(QString userPhoneText READ UserPhoneText NOTIFY changed)
    Q_PROPERTY(bool buttonsUsable READ ButtonsUsable NOTIFY changed)
    Q_PROPERTY(QString feedbackInput READ FeedbackInput WRITE SetFeedbackInput NOTIFY changed)
    Q_PROPERTY(bool submitFeedbackUsable READ SubmitFeedbackUsable NOTIFY changed)
    Q_PROPERTY(QString countryText READ CountryText NOTIFY changed)
    Q_PROPERTY(QString phoneDigits READ PhoneDigits WRITE TappedChangePhoneNumberInput NOTIFY changed)
    Q_PROPERTY(QString phoneDisplayText READ PhoneDisplayText NOTIFY changed)
    Q_PROPERTY(bool submitPhoneUsable READ SubmitPhoneUsable NOTIFY changed)
    Q_PROPERTY(QString verificationText READ VerificationText NOTIFY changed)
    Q_PROPERTY(QQmlListProperty<QuestionnaireButton> questions READ Questions NOTIFY changed)
public:
    enum class View { Main, Feedback, NewNumber, Verification, Questionnaire };
    Q_ENUM(View)

    static constexpr double SendSeconds = 20;

    // Set by the sign-up on the screen that Push has already returned, so it cannot be relied on
    // in the constructor.
    bool OpenWithQuestionnaire = false;
    /// The questions, separated by "|", from the configuration's "CoachingQuestionnairePostSignUp".
    QString QuestionsText;

    View CurrentView() const { return m_view; }
    QString TitleText() const { return m_titleText; }
    const QString& CoachName() const { return m_coachName; }
    QString CoachNumberText() const;
    QString UserPhoneText() const;
    bool ButtonsUsable() const { return m_buttonsUsable; }
    const QString& FeedbackInput() const { return m_feedback; }
    void SetFeedbackInput(const QString& text);
    // Blanks do not count: "  " trims to nothing and keeps the button off.
    bool SubmitFeedbackUsable() const { return !m_feedback.trimmed().isEmpty(); }
    QString CountryText() const;
    const QString& PhoneDigits() const { return m_digits; }
    QString PhoneDisplayText() const;
    // Needs a country and at least seven characters: six fail, seven pass.
    bool SubmitPhoneUsable() const { return !m_country.isEmpty() && m_digits.size() > 6; }
    const QString& VerificationText() const { return m_verificationText; }
    QQmlListProperty<QuestionnaireButton> Questions();
    const QList<QuestionnaireButton*>& QuestionRows() const { return m_rows; }

    Q_INVOKABLE void UserTappedLeaveFeedback();
    Q_INVOKABLE void SubmitCoachFeedback();
    Q_INVOKABLE void UserTappedChangeCoachRequest();
    Q_INVOKABLE void UserTappedChangePhoneNumber();
    Q_INVOKABLE void TappedChangeCountryID();
    // The setter of phoneDigits: QML reaches it by assigning the property, as it is not invokable.
    void TappedChangePhoneNumberInput(const QString& digits);
    Q_INVOKABLE void UserEnteredNewPhoneNumber();
    Q_INVOKABLE void PhoneNumberUpdateBackTapped();
    Q_INVOKABLE void OpenSMSCoachPhoneNumber();
    /// Leave for the fasting or the exercise edition's screens.
    Q_INVOKABLE void SwitchToIldrun();
    Q_INVOKABLE void SwitchToVormacks();
    Q_INVOKABLE void ConfirmAndSendQuestionsToCoach();
    Q_INVOKABLE void BackToMain() { MainCoachingDisplay(); }
    void MainCoachingDisplay();
    void QuestionnaireDisplay();
    void CheckNextQuestion(int questionNum);
    void RefreshCoachDisplay();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    /// The title that a view shows, given the one shown before it.
    static QString ViewTitle(View view, const QString& shown);
    static std::shared_ptr<UserCoachingProfile> Profile();
    void ShowView(View view);
    void OfferQuestionnaire();
    void AskSurveyQuestion();
    /// Ends whatever runs, and the busy state with it.
    void StopWork();
    void Busy(const QString& message);
    // The text is taken by value because a routine outlives the call that starts it; a reference
    // could dangle after its first wait.
    Routine HoldForFeedback(QString feedback);
    Routine HoldForCoachRequest(QString note);
    Routine HoldAndSendQuestions();

    View m_view = View::Main;
    // ViewTitle is static, so it can run here while the object is still being built; no title was
    // shown before, hence the empty one.
    QString m_titleText = ViewTitle(View::Main, {});
    QString m_coachName = "Coach";
    QString m_coachNumber;
    QString m_feedback;
    QString m_country;
    // SubmitPhoneUsable counts its characters, so a bracket or dash kept in here would pass as a
    // digit.
    QString m_digits;
    QString m_verificationText;
    QList<QuestionnaireButton*> m_rows;
    bool m_buttonsUsable = false;
};
