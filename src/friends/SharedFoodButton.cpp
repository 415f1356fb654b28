/*
 * Drives one row of the picker, which holds either a food or a meal. Setting the record works out
 * whether the user's own copy is present or deleted, and that decides whether a tap selects the
 * row and whether a download clones or restores. The row reports its selection to the picker and
 * takes from it the foods that a meal's totals and copy need.
 */
#include "friends/SharedFoodButton.h"

#include "base/Numbers.h"
#include "engine/Waits.h"
#include "friends/CustomFoodPickerWindow.h"
#include "friends/SharedNutritionPopup.h"
#include "ui/stack/UIManager.h"

SharedFoodButton::SharedFoodButton(CustomFoodPickerWindow* picker)
    : QObject(picker)
    , m_parentWindow(picker)
{
}

// The food must not be null, since its ID is read at once. The meal is cleared because Name looks
// for a food first and Detail for a meal, so having both set would mix two records.
void SharedFoodButton::SetSharedFood(FriendFoodPtr food, bool alreadyDownloaded)
{
    MyMeal.reset();
    MyFood = std::move(food);
    m_alreadyDownloaded = alreadyDownloaded;
    CheckForAlreadyDownloaded(MyFood->ID());
}

void SharedFoodButton::SetSharedMeal(FriendMealPtr meal, bool alreadyDownloaded)
{
    MyFood.reset();
    MyMeal = std::move(meal);
    m_alreadyDownloaded = alreadyDownloaded;
    CheckForAlreadyDownloaded(MyMeal->ID());
}

void SharedFoodButton::CheckForAlreadyDownloaded(const QString& id)
{
    const FoodPtr own = FriendCopies::OwnRecord(id);
    // A copy that the user has deleted counts as not downloaded, so a tap can select the row again
    // and DownloadFood restores the old record instead of cloning.
    m_wasDeleted = m_alreadyDownloaded && own && own->IsDeleted();
    emit changed();
}

QString SharedFoodButton::Name() const
{
    return MyFood ? MyFood->DisplayName() : MyMeal ? MyMeal->DisplayName() : QString();
}

QUrl SharedFoodButton::Picture() const
{
    return MyFood ? MyFood->IconSprite().Url() : MyMeal ? MyMeal->IconSprite().Url() : QUrl();
}

QString SharedFoodButton::Detail() const
{
    if (MyMeal) {
        const auto totals = FriendCopies::TotalsOf(
            *MyMeal, m_parentWindow ? m_parentWindow->GetAllUnDownloadedCustomFoods() : UnDownloadedFoods());
        return "Meal · " + QString::number(totals.Calories) + " Calories";
    }
    return MyFood ? QString::number(MyFood->Calories()) + " Calories" : QString();
}

void SharedFoodButton::Tapped()
{
    if (ShouldShowAsDownloaded()) {
        if (m_parentWindow)
            m_parentWindow->Manager()->ShowMessage("You've already downloaded " + Name() + ".", "OK",
                                                   "Already Downloaded");
        return;
    }
    Select();
}

void SharedFoodButton::Select()
{
    IsSelected = !IsSelected;
    emit changed();
    if (m_parentWindow)
        m_parentWindow->FoodSelect(this, IsSelected);
}

void SharedFoodButton::ShowFoodInfo()
{
    if (!m_parentWindow)
        return;
    UIManager* manager = m_parentWindow->Manager();
    // With no record there is nothing to show, so answering the message closes the whole picker.
    if (!MyFood && !MyMeal) {
        const QPointer<CustomFoodPickerWindow> picker = m_parentWindow;
        manager->ShowMessage("The shared food you selected seems to be having problems. Please refresh and try again.",
                             "OK", "Food Error", {picker, [picker](int) { picker->PopFromStack(); }});
        return;
    }
    auto* popup = manager->Push<SharedNutritionPopup>();
    if (MyFood)
        popup->SetupNutrition(MyFood, m_wasDeleted);
    else
        popup->SetupNutrition(MyMeal, m_wasDeleted, m_parentWindow->GetAllUnDownloadedCustomFoods());
}

bool SharedFoodButton::DownloadFood()
{
    IsDownloading = false;
    if (!IsSelected || (!MyFood && !MyMeal))
        return false;
    // Set before Download, which clears it at the end; set afterwards, it could stay on for a copy
    // that had already finished.
    IsDownloading = true;
    QObject* owner = this;
    if (MyFood)
        Download(m_wasDeleted ? FriendCopies::UnDeleteFood(owner, MyFood) : FriendCopies::CloneFood(owner, MyFood));
    else
        Download(m_wasDeleted ? FriendCopies::UnDeleteMeal(owner, MyMeal)
                              : FriendCopies::CloneMeal(owner, MyMeal,
                                                        m_parentWindow ? m_parentWindow->GetAllUnDownloadedCustomFoods()
                                                                       : UnDownloadedFoods()));
    return IsDownloading;
}

// Leaves the selection and the downloaded mark as they were; the mark is worked out when a record
// is set.
Routine SharedFoodButton::Download(Routine copy)
{
    co_await copy;
    IsDownloading = false;
    emit changed();
}
