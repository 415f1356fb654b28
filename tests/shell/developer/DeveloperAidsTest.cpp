/*
 * Checks how predicates turn into XML, how a panel's place is described, and what a test window
 * does with dialogs, pictures and notifications. The window tests share a fixture that starts the
 * app and pushes the window onto the toolbar's stack. Each dialog is then the stack's current
 * state, where the test answers it, lets the app settle and reads the answer back from the window.
 */
#include "shell/developer/PanelDebugger.h"
#include "shell/developer/PluginTestWindow.h"
#include "shell/developer/Predicate.h"

#include "diet/navigation/Toolbar.h"
#include "driver/fixtures/DietSandbox.h"
#include "ui/dialogs/Dialogs.h"

#include <QQuickItem>

namespace {

std::shared_ptr<Predicate> Condition(const QString& format)
{
    return std::make_shared<Predicate>(format);
}

} // namespace

TEST(PredicateTest, ConditionsNestAsEscapedXml)
{
    using enum CompoundPredicateType;
    // An empty predicate still writes its empty format element, whereas a compound without
    // children writes a self-closing one.
    EXPECT_EQ(Predicate().ToXMLString(), "<predicate><format></format></predicate>");
    // The %@ placeholder has to come through untouched, while comparison signs and ampersands are
    // escaped.
    EXPECT_EQ(Condition("startDate >= %@ && value < 5")->ToXMLString(),
              "<predicate><format>startDate &gt;= %@ &amp;&amp; value &lt; 5</format></predicate>");
    EXPECT_EQ(CompoundPredicate(OrPredicate, {}).ToXMLString(),
              "<compoundPredicate><type>OrPredicate</type><subPredicates/></compoundPredicate>");

    // The text sits two compounds deep but must be escaped just once; escaping again at each level
    // would garble the quotes and angle brackets.
    const auto inner = std::make_shared<CompoundPredicate>(
        NotPredicate, std::vector<std::shared_ptr<Predicate>>{Condition("source == \"<watch>\"")});
    const CompoundPredicate outer(AndPredicate, {Condition("a"), inner});
    EXPECT_EQ(outer.ToXMLString(), "<compoundPredicate><type>AndPredicate</type><subPredicates>"
                                   "<predicate><format>a</format></predicate>"
                                   "<compoundPredicate><type>NotPredicate</type><subPredicates>"
                                   "<predicate><format>source == &quot;&lt;watch&gt;&quot;</format></predicate>"
                                   "</subPredicates></compoundPredicate>"
                                   "</subPredicates></compoundPredicate>");
}

TEST(PanelDebuggerTest, TellsThePanelsNameAndPlace)
{
    // The item has no parent, so both pairs of coordinates are the same; z appears only in the
    // local one.
    QQuickItem panel;
    panel.setObjectName("Card");
    panel.setPosition({16, 40.5});
    panel.setZ(2);
    EXPECT_EQ(PanelDebugger::Where(panel), "Panel named: Card is located at (16, 40.5)... local pos is (16, 40.5, 2)");
}

class PluginTestWindowTest : public DietSandbox {
protected:
    void SetUp() override
    {
        // Toolbar::Instance is used on the next line, so the app has to be started first.
        StartDiet();
        m_window = Toolbar::Instance->Push<PluginTestWindow>();
        Settle();
    }

    template <class T>
    static T* Top()
    {
        // The cast gives null when another type is on top, so asserting on Top also checks which
        // dialog opened before it is used.
        return qobject_cast<T*>(Toolbar::Instance->CurrentState());
    }

    PluginTestWindow* m_window = nullptr;
};

TEST_F(PluginTestWindowTest, EachDialogShowsItsAnswer)
{
    m_window->ShowPopup();
    ASSERT_TRUE(Top<Popup>());
    EXPECT_EQ(Top<Popup>()->Message(), "Pick your poison!");
    Top<Popup>()->ButtonPressed(3);
    Settle();
    EXPECT_EQ(m_window->PopupResult, "Button 3 selected");

    m_window->ShowListPopup();
    ASSERT_TRUE(Top<ListSelectionPopup>());
    // Nothing is picked before submitting, so the answer shows that the second item is the one
    // selected at the start.
    Top<ListSelectionPopup>()->Submit();
    Settle();
    EXPECT_EQ(m_window->PopupResult, "You picked: Second item");

    m_window->ShowStringPopup();
    ASSERT_TRUE(Top<StringPopup>());
    // Markup that a user types has to come back letter for letter, neither stripped nor escaped.
    Top<StringPopup>()->SetText("<b>soup</b>");
    Top<StringPopup>()->KeyboardStatusChanged(StringPopup::KeyboardStatus::Done);
    Settle();
    EXPECT_EQ(m_window->PopupResult, "<b>soup</b>");

    m_window->ShowNumberPopup();
    ASSERT_TRUE(Top<NumberPopupText>());
    Top<NumberPopupText>()->SetText("2.5");
    Top<NumberPopupText>()->Complete();
    Settle();
    EXPECT_EQ(m_window->PopupResult, "You picked: 2.5");
}

TEST_F(PluginTestWindowTest, ThePhotoTakenIsShownAndOnlyThenSaved)
{
    // With no picture taken yet, saving must leave the gallery empty.
    m_window->SavePicTest();
    Settle();
    EXPECT_TRUE(TheDevice().gallery.empty());

    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The device needs a picture to hand over before TakePicTest asks for one.
    ASSERT_TRUE(TheDevice().HandOver(picture));
    m_window->TakePicTest();
    Settle();
    EXPECT_FALSE(m_window->TakenPicture().isEmpty());
    EXPECT_TRUE(m_window->LoadedPicture().isEmpty());
    m_window->SavePicTest();
    Settle();
    EXPECT_EQ(TheDevice().gallery.size(), 1u);

    const DateTime sent = DateTime::Now();
    m_window->NotificationTest();
    Settle();
    const auto& notifications = TheDevice().notifications;
    // Looked up by id, because starting the app can schedule other notifications, such as meal
    // reminders.
    const auto test =
        std::find_if(notifications.begin(), notifications.end(),
                     [](const Device::Notification& notification) { return notification.id == "TEST_ID"; });
    ASSERT_NE(test, notifications.end());
    EXPECT_EQ(test->title + '/' + test->text, "Test Title/Test Message");
    EXPECT_EQ((test->fireTime - sent).TotalMinutes(), 1);
    m_window->RatingTest();
    EXPECT_EQ(TheDevice().reviewRequests, 1);
}

TEST_F(PluginTestWindowTest, ItsBackButtonLeavesIt)
{
    Driver& app = OpenWindow();
    app.Tap("@BackButton");
    EXPECT_NE(Toolbar::Instance->CurrentState(), m_window);
    // A different current state could merely cover the window, so the whole stack is searched as
    // well.
    EXPECT_FALSE(Toolbar::Instance->FindOnStack<PluginTestWindow>());
}
