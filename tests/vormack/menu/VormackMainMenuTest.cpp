/*
 * Checks the main menu: its two deletions, the ways to the other editions, the rows that open
 * screens and the links to other apps. The deletion tests compare three places that must agree,
 * namely the managers in memory, the record files on the device and the records on the server.
 * MakeSession fills all of these, Delete asks and confirms, and Files and OnServer count what is
 * left. Going offline and online between these steps shows that a deletion is caught up with
 * later.
 */
#include "MenuFixture.h"
#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "backend/rest/ParseQuery.h"
#include "base/AppInfo.h"
#include "base/Deployment.h"
#include "base/Files.h"
#include "common/native/NotificationManager.h"
#include "diet/navigation/Toolbar.h"
#include "ildrun/navigation/IldrunToolbar.h"
#include "support/AppLinkServing.h"
#include "support/FaultyProxy.h"
#include "vormack/session/VormackGrid.h"

namespace {

class VormackMainMenuTest : public MenuFixture {
protected:
    /// A plan of one library exercise, and a finished session of it with one performed exercise.
    static ExerciseLogPtr MakeSession(const QString& planName, double daysAgo)
    {
        auto plan = std::make_shared<VormackBlueprint>();
        plan->SetName(planName);
        Exercises().AddVormack(plan);
        // A copy, so the plan has an entry of its own and the library exercise is left unchanged.
        auto entry = std::make_shared<ExerciseBlueprint>(*Exercises().GetByName("Barbell Bench Press"));
        entry->SetDirty(true);
        plan->Exercises.push_back(entry);
        // Follows the push, so that the entry is already in the list when the IDs are saved. The
        // same order holds for the instance and UpdateInstanceIDs below.
        plan->SaveAllBlueprintIDs();
        auto session = std::make_shared<ExerciseLog>(*plan);
        // A daysAgo of 2 puts the start two days back, and 0 puts it at the present moment.
        session->SetStartExerciseDate(DateTime::Now().AddDays(-daysAgo));
        Sessions().AddObject(session);
        auto instance = std::make_shared<ExerciseInstance>(*entry);
        instance->SetReps({"8", "8"});
        instance->SetDirty(true);
        session->NewExerciseInstances.push_back(instance);
        session->UpdateInstanceIDs();
        session->SetDirty(true);
        return session;
    }

    /// Asks for one of the deletions, checks the question, and says "Yes".
    static void Delete(void (VormackMainMenu::*ask)(), const Words& question)
    {
        (OpenMenu().*ask)();
        // Both the title and the text are compared, which also makes sure that the intended
        // question is the one being answered.
        EXPECT_EQ(Said(), question);
        // Button 2 is "Yes" and button 1 is "No".
        Answer(2);
        // The menu is on top again and no longer busy right after the answer, so callers can check
        // the result without waiting.
        EXPECT_FALSE(Top<VormackMainMenu>().IsLoading());
    }
    // Covers sessions and their performed exercises; the plans have to stay.
    static void DeleteAllLogs()
    {
        Delete(&VormackMainMenu::TappedDeleteAllLogs,
               {"Delete all Exercise Logs?",
                "Once deleted, these exercise records cannot be recovered. (This will not affect your Vormacks)"});
    }
    // Covers plans and their entries; the sessions have to stay.
    static void DeleteAllPlans()
    {
        Delete(&VormackMainMenu::TappedDeleteAllVormacksAndBlueprints,
               {"Delete all Vormacks?",
                "Once deleted, these Vormacks cannot be recovered. (This will not affect your Exercise Logs)"});
    }

    // Counts the record files in the folder of one class. Inside, the name before "::" is looked
    // up as a type or namespace only, so Files::List is not hidden by this method of the same
    // name.
    static int Files(const QString& className)
    {
        return int(Files::List(AppInfo::DataPath(className), ".json").size());
    }
    /// How many of the account's records of the class the server holds.
    static int OnServer(const QString& className)
    {
        // Asks the server itself, not the managers, and limits the answer to the current user, so
        // records of other accounts do not count.
        const ResponsePromise request =
            ParseQuery(className).WhereEqualTo("Owner", FitnessUser::ParseUser()).FindAsync();
        EXPECT_TRUE(RunUntil([&] { return request.IsCompleted(); }, 60));
        // A response without a list counts as no records.
        return int(request.Result().ListResults(className).value_or(std::vector<ParseObjectPtr>()).size());
    }
    // The device and the monitor are two separate sources of the online state, so both are set to
    // keep them in agreement.
    void GoOffline() const
    {
        TheDevice().SetReachable(false);
        ConnectionMonitor::SetIsOnline(false);
    }
    void GoOnline()
    {
        TheDevice().SetReachable(true);
        ConnectionMonitor::SetIsOnline(true);
        // Gives the deletions made offline time to reach the server before a test counts there.
        Settle();
    }

    // Only the test of the other apps sends its traffic through this, by setting m_serverUrl
    // before the start.
    FaultyProxy m_proxy;
};

} // namespace

TEST_F(VormackMainMenuTest, ANoDeletesNothingAndWithoutSessionsTheDeletionStillClearsTheFolders)
{
    StartVormack();
    MakeSession("Push", 1);
    OpenMenu().TappedDeleteAllLogs();
    // Says "No", so the session has to survive.
    Answer(1);
    EXPECT_EQ(Sessions().Count(), 1);

    DeleteAllLogs();
    EXPECT_EQ(Sessions().Count(), 0);
    // A session file that no manager held goes as well.
    Files::WriteAtomically(AppInfo::DataPath("ExerciseLog") + "/stray.json", "{}");
    // There is no session left in memory now, so the folder has to be cleared for its own sake and
    // not record by record.
    DeleteAllLogs();
    EXPECT_EQ(Files("ExerciseLog"), 0);
    EXPECT_EQ(Files("ExerciseInstance"), 0);
    // No further question or message may be left open.
    EXPECT_THROW(Top<Popup>(), DriveError);
}

TEST_F(VormackMainMenuTest, EachDeletionTakesItsRecordsOffTheServerTooWhenMadeOfflineAndLeavesTheOthers)
{
    StartVormackOnline();
    MakeSession("Push", 2);
    MakeSession("Pull", 1);
    // Everything has to be on the server before going offline, or there would be nothing there to
    // delete.
    Settle();
    // Stops the test here if the records never arrived, since the zeros expected later would then
    // prove nothing.
    ASSERT_EQ(OnServer("ExerciseLog"), 2);
    ASSERT_EQ(OnServer("ExerciseInstance"), 2);
    ASSERT_EQ(OnServer("VormackBlueprint"), 2);

    GoOffline();
    DeleteAllLogs();
    EXPECT_TRUE(Sessions().GetAll().empty());
    EXPECT_TRUE(Exercises().ExerciseInstances().empty());
    EXPECT_EQ(Files("ExerciseLog"), 0);
    // Deleting the sessions leaves both plans, in memory here and on the server below.
    EXPECT_EQ(Exercises().Vormacks().size(), 2u);
    GoOnline();
    EXPECT_EQ(OnServer("ExerciseLog"), 0);
    EXPECT_EQ(OnServer("ExerciseInstance"), 0);
    EXPECT_EQ(OnServer("VormackBlueprint"), 2);

    // Brings a third plan with it, so the next deletion has Push, Pull and Legs to remove and this
    // one session to spare.
    const ExerciseLogPtr kept = MakeSession("Legs", 0);
    Settle();
    GoOffline();
    DeleteAllPlans();
    EXPECT_TRUE(Exercises().Vormacks().empty());
    EXPECT_TRUE(Exercises().ExerciseBlueprints().empty());
    EXPECT_EQ(Files("VormackBlueprint"), 0);
    // Compares pointers: the very same session object must still be held.
    EXPECT_EQ(Sessions().GetAll(), std::vector<ExerciseLogPtr>{kept});
    GoOnline();
    EXPECT_EQ(OnServer("VormackBlueprint"), 0);
    EXPECT_EQ(OnServer("ExerciseBlueprint"), 0);
    EXPECT_EQ(OnServer("ExerciseLog"), 1);

    // Nothing comes back from the server at the next start.
    RelaunchVormack(true);
    // Loads explicitly after the relaunch, so a plan that was deleted only on the device would
    // turn up again here.
    Exercises().LoadAllFromServer(true);
    Settle();
    EXPECT_TRUE(Exercises().Vormacks().empty());
    EXPECT_EQ(Sessions().Count(), 1);
}

TEST_F(VormackMainMenuTest, DeletingTheSessionsEndsTheRunningOneEverywhere)
{
    StartVormack();
    auto plan = std::make_shared<VormackBlueprint>();
    plan->SetName("Legs");
    auto entry = std::make_shared<ExerciseBlueprint>(*Exercises().GetByName("Barbell Back Squat"));
    plan->Exercises.push_back(entry);
    plan->SaveAllBlueprintIDs();
    Exercises().AddVormack(plan);
    // Has to be set before the grid is pushed, as the session that starts there belongs to this
    // plan.
    User().CurrentVormack = plan;
    Bar().PushVormackGrid();
    // The session starts some time after the push, and without it the deletion would have nothing
    // running to end.
    ASSERT_TRUE(RunUntil([] { return Sessions().CurrentExerciseLog() != nullptr; }, 30));
    Settle();
    // Put there by hand, so that there is surely a reminder for the deletion to take away.
    NotificationManager::Instance->AddSavedNotification("VORMACKREMINDER", "Vormack Active", "Still there?",
                                                        DateTime::Now().AddHours(1));

    DeleteAllLogs();
    EXPECT_EQ(Sessions().CurrentExerciseLog(), nullptr);
    // The grid shows the deleted session, so it has to leave the stack along with it.
    EXPECT_EQ(Bar().FindOnStack<VormackGrid>(), nullptr);
    EXPECT_FALSE(User().SavedNotifications().contains("VORMACKREMINDER"));
    EXPECT_TRUE(Bar().ToolbarActive());
    // Leaves time for a late save, which would write the session's file again after the deletion.
    PassTime(2);
    EXPECT_EQ(Files("ExerciseLog"), 0);

    // A session that was still noted as running would come back at this start.
    RelaunchVormack(false);
    EXPECT_EQ(Sessions().Count(), 0);
    EXPECT_EQ(Bar().FindOnStack<VormackGrid>(), nullptr);
}

TEST_F(VormackMainMenuTest, OnlyOtherEditionsOfferTheWayOutAndItGoesRoundAllThree)
{
    StartVormack();
    EXPECT_FALSE(OpenMenu().SwitchesShown());

    // Under another product name the exercise part is one of three editions, and its menu offers
    // the way to the others.
    AppInfo::Current().ProductName = "Zolvi";
    StartDiet();
    ASSERT_TRUE(Toolbar::Instance);
    Toolbar::Instance->SwitchToVormacks();
    AwaitExerciseScene();
    EXPECT_TRUE(OpenMenu().SwitchesShown());
    Top<VormackMainMenu>().SwitchToIldrun();
    ASSERT_TRUE(RunUntil([] { return IldrunToolbar::Instance && IldrunToolbar::Instance->CurrentState(); }, 30));
    // The toolbar left behind has to be gone, so that only one edition runs at a time.
    EXPECT_FALSE(VormackToolbar::Instance);
    IldrunToolbar::Instance->SwitchToDiets();
    ASSERT_TRUE(RunUntil([] { return Toolbar::Instance && Toolbar::Instance->CurrentState(); }, 30));
    EXPECT_FALSE(IldrunToolbar::Instance);

    // And straight back to food logging from exercise.
    Toolbar::Instance->SwitchToVormacks();
    // The round so far went from food logging to exercise, then to Ildrun and back. This second
    // visit tries the direct way home.
    AwaitExerciseScene();
    OpenMenu().SwitchToDiets();
    ASSERT_TRUE(RunUntil([] { return Toolbar::Instance && Toolbar::Instance->CurrentState(); }, 30));
}

TEST_F(VormackMainMenuTest, TheRowsOpenTheirScreens)
{
    StartVormack();
    OpenMenu().TappedSettings();
    StepFrames(2);
    // Compares the registered name of the current screen, so the test needs no header for the
    // screen's class.
    EXPECT_EQ(ScreenRegistry::NameOf(*Bar().CurrentState()->metaObject()), "VormackSettings");
    OpenMenu().TappedCustomerSupport();
    StepFrames(2);
    EXPECT_EQ(ScreenRegistry::NameOf(*Bar().CurrentState()->metaObject()), "VormackCustomerSupport");
    OpenMenu().TappedContact();
    StepFrames(2);
    // Searches the whole stack, because the popup need not be the screen on top.
    EXPECT_TRUE(
        std::ranges::any_of(Bar().Stack(), [](const UIState* screen) { return screen->inherits("ContactUsPopup"); }));
}

TEST_F(VormackMainMenuTest, OtherAppsShowOnlyInAMenuOpenedOnline)
{
    // Has to be set before the start for the requests to pass through the proxy.
    m_serverUrl = m_proxy.Url();
    StartVormackOnline();
    Deployment::Current().AppStorePageAddress = "https://store.example.com";
    ServeOneAppLink(m_proxy);
    // Guarded, because the wait below runs many frames and the menu could be destroyed meanwhile.
    QPointer<VormackMainMenu> menu = &OpenMenu();
    ASSERT_TRUE(RunUntil([&] { return menu && menu->ShownAppLinks().size() == 1; }, 30));

    // Closes the menu that has already loaded its links, so the next one has to decide afresh.
    Bar().PopToDefault();
    GoOffline();
    // Drops the requests recorded so far, or the first menu's query would be found at the end.
    m_proxy.Forget();
    EXPECT_TRUE(OpenMenu().ShownAppLinks().isEmpty());
    PassTime(1);
    // An empty list could also come from a failed request; this shows that none was sent.
    EXPECT_TRUE(m_proxy.Seen({}, "classes/AppLink").isEmpty());
}
