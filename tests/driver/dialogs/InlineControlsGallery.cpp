/*
 * Fills a gallery with sample choosers in Awake, then lets its view open dialogs, the tutorial
 * hint and the loading state on request. The dropdown menu and the three-choice dialog both report
 * into m_lastChoice.
 */
#include "driver/dialogs/InlineControlsGallery.h"

#include "device/Device.h"
#include "ui/stack/UIManager.h"

void InlineControlsGallery::Awake()
{
    m_sets = Create<InlineNumericUpDown>(this, 1.f, 99.f, 3.f);
    m_question = new YesNoQuestionSet("Have you contacted support before?", this);
    m_menu = Create<DropdownMenuSelector>(
        this, QList<DropdownData>{{"Edit", "pencil"}, {"Copy", "copy"}, {"Remove", "trash-2"}});
    connect(m_menu, &DropdownMenuSelector::dropdownSelected, this,
            [this](const QString& name) { Set(m_lastChoice, name); });
    for (const char* name : {"Carbs", "Fats", "Protein"}) {
        auto* category = new CategoryDropdownButton(name, this);
        // The size is read before the append, so Carbs and Fats start active and Protein does not.
        category->SetAsActiveOnStart(m_categories.size() < 2);
        m_categories.append(category);
    }
    // The count is never 0, so the hint waits for its button.
    m_tutorial = Create<TutorialPanel>(this, "GalleryTutorial", 0);
}

void InlineControlsGallery::Filter(const QString& category)
{
    // Searches the QObject children for the typed buttons, as m_categories holds them as plain
    // QObjects.
    for (CategoryDropdownButton* button : findChildren<CategoryDropdownButton*>())
        button->SetSingleFilterButtonActive(category);
}

void InlineControlsGallery::ShowHelp()
{
    Manager()->ShowMessage("Text such as <img src=\"x\"> or <b>this</b> is shown as typed.", "OK", "Help");
}

void InlineControlsGallery::ShowChoices()
{
    Manager()->ShowThreeChoiceDialog("What would you like to do?",
                                     {this, [this](int choice) { Set(m_lastChoice, QString::number(choice)); }},
                                     "Cancel", "Existing Picture", "Take Picture", "New Icon");
}

void InlineControlsGallery::ShowTutorial()
{
    // Awake gave the panel a count that is never reached. Matching it to the stored count, or to 1
    // when none is stored, must come before the focus call.
    m_tutorial->ShowOnCount = Device::Instance().Preferences().GetInt(m_tutorial->UniqueID, 1);
    m_tutorial->OnApplicationFocus(true);
}

void InlineControlsGallery::ShowLoading()
{
    SetIsLoading(true);
    Invoke(3, [this] { SetIsLoading(false); });
}
