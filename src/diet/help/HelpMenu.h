#pragma once

#include "ui/stack/UIState.h"

/// The diet editions' help: the tutorial, the edition's idea, the source of the figures, and common questions.
class HelpMenu : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Panel panel READ CurrentPanel NOTIFY changed)
    Q_PROPERTY(QUrl supportSite READ SupportSite CONSTANT)
    Q_PROPERTY(QUrl handbook READ Handbook CONSTANT)
    Q_PROPERTY(bool hasFeedback READ HasFeedback CONSTANT)
public:
    enum Panel { WelcomeInfo, ZolviInfo, QuandelInfo, TressinInfo, SourceInfo };
    Q_ENUM(Panel)

    Panel CurrentPanel() const { return m_panel; }
    /// The help site that every edition shows (`HelpSiteAddress`).
    QUrl SupportSite() const;
    QUrl Handbook() const;
    /// Anonymous feedback goes out under the deployment's feedback address, so without one it is not offered.
    bool HasFeedback() const;

    Q_INVOKABLE void ShowDietInfo();
    Q_INVOKABLE void ShowSourceInfo() { Set(m_panel, SourceInfo); }
    /// Returns to the welcome panel from `TressinInfo` and `SourceInfo`; from any other it closes the help.
    Q_INVOKABLE void Back();
    /// Asks first whether to watch the videos instead, when there are any.
    Q_INVOKABLE void PushAppTutorial();
    Q_INVOKABLE void TutorialOver();
    /// The contact popup; anonymous feedback needs no address.
    Q_INVOKABLE void PushContact();
    Q_INVOKABLE void PushFeedback();

    bool HandleBackKey() override;

private:
    Panel m_panel = WelcomeInfo;
};

/// A common question's answer, which a press shows.
class FaqButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString answer MEMBER Answer)
public:
    using QObject::QObject;

    QString Answer;

    Q_INVOKABLE void Clicked() const;
};
