/*
 * The tests open the common dialogs on a real screen stack and act on them by direct calls, not
 * through their views. Callbacks made by Note each add a line to one record: the callback's name,
 * what it got, and the screen on top at that moment. A single string thus shows what was reported,
 * how often, in what order, and whether the dialog had already left the stack. TakeNotes empties
 * the record as it reads it, so an expectation covers just what came since the last one.
 */
#include "backend/services/IconManager.h"
#include "ui/StackSandbox.h"
#include "ui/dialogs/buttons/TutorialPanel.h"
#include "ui/dialogs/choosers/DropdownMenuSelector.h"
#include "ui/dialogs/choosers/IconPickerWindow.h"

namespace {

class Dialogs : public StackSandbox {
protected:
    /// A callback that notes what it got, and the top screen at that moment.
    template <class... Value>
    Callback<void(Value...)> Note(const QString& name)
    {
        // A call of Note<int>("answer") with 2 while Home is on top adds "answer 2 on Home".
        // Without values the name is followed directly by "on". The top screen is dereferenced, so
        // the stack must not be empty when the callback runs.
        return {Scene(), [this, name](Value... value) {
                    m_notes.append(
                        QStringList{name, QVariant(value).toString()..., "on", m_manager->CurrentState()->objectName()}
                            .join(u' '));
                }};
    }
    QString TakeNotes() { return std::exchange(m_notes, {}).join("; "); }

    // The closing callback goes in with the push, the other two are set on the popup afterwards.
    // "Soup" is the starting text, which comes back when nobody types.
    StringPopup* AskForText()
    {
        StringPopup* popup = m_manager->PushStringPopup("Name?", "Meal", Note<QString>("closed"), "Soup");
        popup->OnCancelledCallback = Note<>("cancelled");
        popup->SelectionCallback = Note<int>("button");
        return popup;
    }

    QStringList m_notes;
};

} // namespace

TEST_F(Dialogs, AButtonAnswersAfterThePopAndACancelBefore)
{
    Popup* popup = m_manager->ShowYesNoDialog("Sure?", Note<int>("answer"));
    EXPECT_EQ(popup->OptionCaptions(), QStringList({"No", "Yes"}));
    // The second press reaches a popup that has already left the stack, so the object must outlive
    // its pop, and it must not answer twice.
    popup->ButtonPressed(2);
    popup->ButtonPressed(2);
    EXPECT_EQ(TakeNotes(), "answer 2 on Home");
    // With the last argument true, a cancel answers -1 while the popup is still on top. Without
    // it, going back reports nothing.
    m_manager->ShowYesNoDialog("Sure?", Note<int>("answer"), {}, true)->Cancel();
    EXPECT_EQ(TakeNotes(), "answer -1 on Popup");
    m_manager->ShowYesNoDialog("Sure?", Note<int>("answer"));
    m_manager->BackPressed();
    EXPECT_EQ(TakeNotes(), "");

    // As this answer comes before the pop, the callback puts Page above the popup. The popup must
    // then take out itself and not whatever is on top, or Page would be lost.
    m_manager->ShowYesNoDialog("Sure?", {Scene(), [this](int) { m_manager->Push("Page"); }}, {}, true)->Cancel();
    EXPECT_EQ(StackText(), "Home Page");
}

TEST_F(Dialogs, TheButtonsOrderAndKindFollowTheCaptionsAndTheLayout)
{
    using Kind = Popup::ButtonKind;
    const UIManager::Choice ignore{Scene(), [](int) {}};
    // Options count from 1. `order` lists them as they are laid out, while `kinds` goes by option
    // whatever the layout: order {2, 1} with kinds {Plain, Destructive} means that option 1 is
    // plain and stands last. `enter` is the option that the Enter key takes, 0 for none, and a
    // `destructiveOption` of 0 marks nothing.
    struct Case {
        QStringList captions;
        bool destructive;
        bool stacked;
        QList<int> order;
        QList<Kind> kinds;
        int enter;
        int destructiveOption = 0;
    };
    // A lone button is primary even when it says "Cancel". Of two, the second is primary and takes
    // Enter, but once it is marked destructive Enter falls to the first. A "Cancel" in second
    // place is not primary, and Enter then takes nothing.
    const Case cases[] = {
        {{"OK"}, false, true, {1}, {Kind::Primary}, 1},
        {{"Cancel"}, false, true, {1}, {Kind::Primary}, 1},
        {{"No", "Yes"}, false, false, {1, 2}, {Kind::Secondary, Kind::Primary}, 2},
        {{"Cancel", "Delete"}, true, false, {1, 2}, {Kind::Secondary, Kind::Destructive}, 1},
        // Stacked, a leading "Cancel" goes to the foot and is plain.
        {{"Cancel", "Delete"}, true, true, {2, 1}, {Kind::Plain, Kind::Destructive}, 1},
        {{"Cancel", "Delete", "Reset Days"},
         false,
         true,
         {2, 3, 1},
         {Kind::Plain, Kind::Secondary, Kind::Secondary},
         0},
        {{"Keep", "Cancel"}, false, true, {1, 2}, {Kind::Secondary, Kind::Plain}, 0},
        {{"Keep", "Cancel"}, false, false, {1, 2}, {Kind::Secondary, Kind::Secondary}, 0},
        // What cannot be undone comes after the other choice, drawn as a warning, and Enter does not take it.
        {{"Cancel", "Add Friend", "Block"},
         false,
         true,
         {2, 3, 1},
         {Kind::Plain, Kind::Secondary, Kind::Destructive},
         0,
         3},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.captions.join(", ").toStdString() + (sample.stacked ? ", stacked" : ""));
        Popup* popup = sample.captions.size() == 1 ? m_manager->ShowMessage("Sure?", sample.captions[0])
                       : sample.captions.size() == 2
                           ? m_manager->ShowTwoChoiceDialog("Sure?", ignore, sample.captions[0], sample.captions[1])
                           : m_manager->ShowThreeChoiceDialog("Sure?", ignore, sample.captions[0], sample.captions[1],
                                                              sample.captions[2]);
        // The marks are set on a popup that is already on the stack, so order, kinds and Enter
        // must still take them into account.
        if (sample.destructive)
            popup->MarkDestructive();
        if (sample.destructiveOption > 0)
            popup->MarkDestructiveOption(sample.destructiveOption);
        EXPECT_EQ(popup->ButtonOrder(sample.stacked), sample.order);
        QList<Kind> kinds;
        for (int position = 1; position <= sample.captions.size(); ++position)
            kinds.append(popup->KindOf(position, sample.stacked));
        EXPECT_EQ(kinds, sample.kinds);
        EXPECT_EQ(popup->EnterPosition(), sample.enter);
        // Closes this popup, so the next case does not pile up on it.
        popup->ButtonPressed(1);
    }
}

TEST_F(Dialogs, ATextIsReportedOnceWhenTheDialogLeaves)
{
    StringPopup* popup = AskForText();
    popup->SetText("Ste");
    // While a reminder covers the dialog, the loss of the keyboard must not count as an end of
    // typing, so nothing is reported until Done.
    m_manager->ShowMessage("Reminder");
    popup->KeyboardStatusChanged(StringPopup::KeyboardStatus::LostFocus);
    m_manager->Pop();
    EXPECT_EQ(TakeNotes(), "");
    popup->SetText("Stew");
    popup->KeyboardStatusChanged(StringPopup::KeyboardStatus::Done);
    EXPECT_EQ(TakeNotes(), "closed Stew on Home; button 1 on Home");

    // Cancelling reports button -1 before the pop and the cancellation after it, and no text.
    // Going back, below, does report the text, but no button.
    AskForText()->KeyboardStatusChanged(StringPopup::KeyboardStatus::Canceled);
    EXPECT_EQ(TakeNotes(), "button -1 on StringPopup; cancelled on Home");
    AskForText();
    m_manager->BackPressed();
    EXPECT_EQ(TakeNotes(), "closed Soup on Home");
}

TEST_F(Dialogs, AListRowIsChosenByATapOnTheHighlightedRow)
{
    const auto open = [this](int selected) {
        ListSelectionPopup* list = m_manager->PushListSelectionPopup({});
        // There are three labels but just two values, so row 1 reports 20, while row 2 has no
        // value and reports its label, "Race".
        list->Setup("Goal?", {"Rest", "Train", "Race"}, {10, 20}, selected);
        list->OnHighlight = Note<QVariant>("lit");
        list->OnSelectedCallback = Note<QVariant>("chose");
        list->OnDismissedCallback = Note<>("dismissed");
        return list;
    };
    // Row 1 is highlighted from the start, so one tap chooses it. Row 2 below needs two: the first
    // only moves the highlight.
    open(1)->Select(1);
    EXPECT_EQ(TakeNotes(), "chose 20 on Home");
    ListSelectionPopup* list = open(1);
    list->Select(2);
    list->Select(2);
    EXPECT_EQ(TakeNotes(), "lit Race on ListSelectionPopup; chose Race on Home");
    // With no row highlighted, submitting must neither choose nor close, which leaves the list
    // there for the back press to dismiss.
    open(-1)->Submit();
    m_manager->BackPressed();
    EXPECT_EQ(TakeNotes(), "dismissed on Home");
}

TEST_F(Dialogs, AMenuTogglesAtItsAnchorAndStaysOnTheScreen)
{
    auto* menu = Make<DropdownMenuSelector>(QList<DropdownData>{{"Edit", {}}, {"Remove", {}}});
    QObject::connect(menu, &DropdownMenuSelector::dropdownSelected,
                     [this](const QString& name) { m_notes.append(name); });
    QObject::connect(menu, &DropdownMenuSelector::dropdownClosed, [this] { m_notes.append("closed"); });
    QObject first;
    QObject second;
    // Opening at another anchor keeps the menu open without a "closed". The same anchor again
    // closes it, and once more opens it. The choice is then noted before the closing that it
    // causes.
    menu->OpenDownMenu(&first);
    menu->OpenDownMenu(&second);
    EXPECT_TRUE(menu->IsOpen());
    menu->OpenDownMenu(&second);
    menu->OpenDownMenu(&second);
    menu->Choose(1);
    EXPECT_EQ(TakeNotes(), "closed; Remove; closed");

    // The menu hangs below its anchor with the right edges in line: x = 300 + 44 - 200 = 144 and y
    // = 100 + 44 = 144.
    EXPECT_EQ(menu->Placement({300, 100, 44, 44}, {200, 150}, {390, 844}), QPointF(144, 144));
    // Here x would be 44 - 200 = -156 and is held at 8. Below the anchor the menu would end at 780
    // + 44 + 150 = 974, past 844, so it goes above: 780 - 150 = 630.
    EXPECT_EQ(menu->Placement({0, 780, 44, 44}, {200, 150}, {390, 844}), QPointF(8, 630));
}

TEST_F(Dialogs, APhotoBecomesAnIcon64PixelsWide)
{
    // The height follows the width: 750 * 64 / 1000 = 48, and 10 * 64 / 3 is cut to 213, so small
    // photos are enlarged. For 3000 by 1 the result would be near 0 and is held at 1, as an image
    // without height would be empty.
    const std::pair<QSize, QSize> cases[] = {{{1000, 750}, {64, 48}}, {{3, 10}, {64, 213}}, {{3000, 1}, {64, 1}}};
    for (const auto& [photoSize, iconSize] : cases) {
        QImage photo(photoSize, QImage::Format_RGB32);
        photo.fill(Qt::red);
        ASSERT_TRUE(TheDevice().HandOver(photo));
        Sprite picked;
        auto* picker = m_manager->Push<IconPickerWindow>();
        picker->ImagePickedCallback = {Scene(), [&](Sprite sprite) { picked = sprite; }};
        picker->TakePicture();
        m_manager->FindOnStack<Popup>()->ButtonPressed(2);
        PassTime(1);
        EXPECT_EQ(picked.Texture().size(), iconSize);
        EXPECT_EQ(StackText(), "Home");
    }

    // A refused permission leaves the picker open with nothing above it.
    TheDevice().answerToRequests = Device::PermissionState::Denied;
    m_manager->Push<IconPickerWindow>()->TakePic();
    PassTime(1);
    EXPECT_EQ(StackText(), "Home IconPickerWindow");
}

TEST_F(Dialogs, ThePickerLeavesOutSkippedIcons)
{
    const QList<Sprite> foods = Make<IconManager>()->GetSpritesByGroup("Foods");
    // The test compares with the second icon, so the group needs at least two.
    ASSERT_GT(foods.size(), 1);
    Sprite picked;
    auto* picker = m_manager->Push<IconPickerWindow>();
    picker->SkippableIcons = {foods[0].Name()};
    picker->ImagePickedCallback = {Scene(), [&](Sprite sprite) { picked = sprite; }};
    StepFrames();
    // Positions count the icons that are left: with the first one skipped, position 0 is the
    // second of the group.
    picker->Tapped(0);
    EXPECT_EQ(picked.Name(), foods[1].Name());
}

TEST_F(Dialogs, ATutorialShowsOnceAtItsCount)
{
    auto* panel = Make<TutorialPanel>("Hint", 3);
    StepFrames();
    QString shown;
    // The panel made with 3 shows on the second return to the app. Closing it while it is hidden,
    // as in the first round, must not use up its one showing, and the third round must not bring
    // it back.
    for (int returns = 0; returns < 3; ++returns) {
        FrameLoop::Instance().SetPaused(true);
        FrameLoop::Instance().SetPaused(false);
        shown += panel->IsPanelShown() ? u'y' : u'n';
        panel->CloseTutorial();
    }
    EXPECT_EQ(shown, "nyn");
}
