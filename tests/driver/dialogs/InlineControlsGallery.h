/*
 * Declares the gallery state that hands its sample controls to QML as properties. The controls are
 * constant properties, so Awake has to create them before a binding reads them, and replacing one
 * later would go unnoticed. Only lastChoice announces its changes.
 */
#pragma once

#include "ui/dialogs/buttons/TutorialPanel.h"
#include "ui/dialogs/choosers/CategoryDropdownButton.h"
#include "ui/dialogs/choosers/DropdownMenuSelector.h"
#include "ui/dialogs/choosers/YesNoQuestionSet.h"
#include "ui/dialogs/numbers/InlineNumericUpDown.h"

/// For developers: the choosers and buttons that live inside screens, and the forms of the message dialog.
class InlineControlsGallery : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(InlineNumericUpDown* sets MEMBER m_sets CONSTANT)
    Q_PROPERTY(YesNoQuestionSet* question MEMBER m_question CONSTANT)
    Q_PROPERTY(DropdownMenuSelector* menu MEMBER m_menu CONSTANT)
    Q_PROPERTY(QQmlListProperty<QObject> categories READ Categories CONSTANT)
    Q_PROPERTY(TutorialPanel* tutorial MEMBER m_tutorial CONSTANT)
    Q_PROPERTY(QString lastChoice MEMBER m_lastChoice NOTIFY changed)
public:
    // Refers to the member list itself, so the list has to live as long as the gallery does.
    QQmlListProperty<QObject> Categories() { return {this, &m_categories}; }
    Q_INVOKABLE void Filter(const QString& category);
    Q_INVOKABLE void ShowHelp();
    Q_INVOKABLE void ShowChoices();
    Q_INVOKABLE void ShowTutorial();
    Q_INVOKABLE void ShowLoading();

protected:
    void Awake() override;

private:
    InlineNumericUpDown* m_sets = nullptr;
    YesNoQuestionSet* m_question = nullptr;
    DropdownMenuSelector* m_menu = nullptr;
    // Holds QObject pointers because the list property above needs a list of exactly its own
    // element type.
    QList<QObject*> m_categories;
    TutorialPanel* m_tutorial = nullptr;
    QString m_lastChoice;
};
