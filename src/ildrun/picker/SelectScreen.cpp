/*
 * Runs the picker: it lists the favourite fasts, starts preset lengths through FastStarter and
 * opens the other screens through the toolbar. LayOutFavorites rebuilds everything shown from the
 * manager's list, walking it from the end, and RemoveAnswered relies on that same order to find
 * the favourite of a place. The length offered on the custom-length screen is passed through two
 * SaveSystem keys, which must be written before that screen is pushed.
 */
#include "ildrun/picker/SelectScreen.h"

#include "backend/services/SaveSystem.h"
#include "engine/Waits.h"
#include "ildrun/navigation/IldrunToolbar.h"
#include "ildrun/picker/FastStarter.h"
#include "ildrun/picker/PickerRules.h"
#include "ildrun/picker/SavedCustomButton.h"
#include "model/diary/FastLogManager.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Popup.h"
#include "ui/layout/DisplayDateTime.h"
#include "ui/stack/UIManager.h"

namespace {

constexpr double RemoveSaveSeconds = 0.5;

/// The day the fast began on the user's own calendar; the placeholder stays for a date that was never set.
QString LastAttempted(DateTime start)
{
    if (start != DateTime::MinValue())
        start = start.ToLocalTime();
    return "Last Attempted " + DisplayDateTime::DateToCalendarFormat(start, false, false);
}

} // namespace

SelectScreen::SelectScreen()
{
    // The buttons and the starter are children of this screen, so Qt deletes them with it.
    for (SavedCustomButton*& button : m_buttons)
        button = new SavedCustomButton(this);
    m_starter = new FastStarter(*this, {});
}

SelectScreen::~SelectScreen() = default;

void SelectScreen::Awake()
{
    UIState::Awake();
    // Read once, because the property is declared CONSTANT and views get no signal for a later
    // change. Without a toolbar the switches show.
    m_editionSwitches = !IldrunToolbar::Instance || !IldrunToolbar::Instance->IsOwnEdition();
    if (FastLogManager::Instance)
        m_allFasts = FastLogManager::Instance->GetAll();
}

void SelectScreen::Start()
{
    UIState::Start();
    if (LocalUser::Instance) {
        const auto favorites =
            std::ranges::count_if(m_allFasts, [](const FastLogPtr& fast) { return fast->FastFavorite(); });
        // The stored total is capped at Places: 12 marked fasts are counted as 10.
        LocalUser::Instance->SetTotalFavoriteFasts(int(std::min<qsizetype>(favorites, Places)));
        LocalUser::Instance->SetEndFastNotificationActive(false);
    }
    // A freshly made picker hands no length to the custom-length screen.
    SaveSystem::SetInt(SavedCustomHoursKey, -1);
    SaveSystem::SetInt(LastCustomFastKey, -1);
    Set(m_lastCustomHours, -1);
}

void SelectScreen::OnUnsupressed()
{
    UIState::OnUnsupressed();
    LayOutFavorites();
}

void SelectScreen::RefreshSavedFast()
{
    LayOutFavorites();
}

void SelectScreen::LayOutFavorites()
{
    // Another screen may have added, deleted or marked fasts since the last time.
    m_allFasts = FastLogManager::Instance ? FastLogManager::Instance->GetAll() : std::vector<FastLogPtr>{};
    for (SavedCustomButton* button : m_buttons)
        button->SetAsBlank();
    // A length of 0 marks a blank place. WholeFastHours returns at least 1, so no real favourite
    // can be taken for one, and the matching index in m_savedFastListing counts only where the
    // length is not 0.
    m_savedFastHours.fill(0);

    int place = 0;
    bool customFound = false;
    // One walk serves two searches: the favourites, and the first fast from the end that is
    // neither 16 nor 24 hours long. With lengths 40, 18, 16 in list order, 16 is passed over and
    // 18 is stored with index 1.
    for (int index = int(m_allFasts.size()) - 1; index >= 0 && place < ShownFavorites; --index) {
        const FastLog& fast = *m_allFasts[size_t(index)];
        const int hours = WholeFastHours(fast);
        // The two common presets are not what "custom" means.
        if (!customFound && hours != 16 && hours != 24) {
            customFound = true;
            SaveSystem::SetInt(SavedCustomHoursKey, hours);
            SaveSystem::SetInt(LastCustomFastKey, index);
        }
        if (!fast.FastFavorite())
            continue;
        m_savedFastHours[size_t(place)] = hours;
        m_savedFastListing[size_t(place)] = index;
        m_buttons[size_t(place)]->SetAsActive(TwoDigits(hours), LastAttempted(fast.StartDate()), place + 1);
        ++place;
    }
    m_favoriteCount = place;
    m_favoritesTitle = place == 0 ? NoFavoritesTitle : FavoritesHeading;
    // Read back from the store, because when the walk finds no custom length the value stored
    // earlier still applies.
    m_lastCustomHours = SaveSystem::GetInt(SavedCustomHoursKey, -1);
    emit changed();
}

void SelectScreen::EnterFast(int fastTime)
{
    m_starter->Begin(fastTime);
}

void SelectScreen::ActivateSaved(int buttonNumber)
{
    // The range is tested before the array is read, and a length of 0 means a blank place.
    if (buttonNumber < 0 || buttonNumber >= Places || m_savedFastHours[size_t(buttonNumber)] == 0)
        return;
    SaveSystem::SetInt(SavedCustomHoursKey, m_savedFastHours[size_t(buttonNumber)]);
    SaveSystem::SetInt(LastCustomFastKey, m_savedFastListing[size_t(buttonNumber)]);
    if (IldrunToolbar::Instance)
        IldrunToolbar::Instance->PushCustomTime();
}

void SelectScreen::RemoveFavorite(int faveNumber)
{
    if (faveNumber < 0 || faveNumber >= Places || m_savedFastHours[size_t(faveNumber)] == 0 || !Manager())
        return;
    m_selectedFave = faveNumber;
    Manager()->ShowYesNoDialog("Do you want to remove this Fast from your Favorites?",
                               {this, &SelectScreen::RemoveAnswered}, "Remove this Favorite?");
}

void SelectScreen::RemoveAnswered(int choice)
{
    if (choice != Popup::Yes)
        return;
    int count = 0;
    // Counts favourites from the end as LayOutFavorites does, so place 2 is the third one met.
    // Walking the other way would unmark a different fast.
    for (auto fast = m_allFasts.rbegin(); fast != m_allFasts.rend(); ++fast) {
        if (!(*fast)->FastFavorite())
            continue;
        if (count++ != m_selectedFave)
            continue;
        (*fast)->SetFastFavorite(false);
        if (LocalUser* user = LocalUser::Instance; user && user->TotalFavoriteFasts() > 0)
            user->SetTotalFavoriteFasts(user->TotalFavoriteFasts() - 1);
        SaveRemoved(*fast);
        return;
    }
}

// The fast is taken by value so that the coroutine keeps it alive across its waits, while
// m_allFasts may be replaced. The loading state lasts about a second, with the fast marked dirty
// halfway.
Routine SelectScreen::SaveRemoved(FastLogPtr fast)
{
    LoadingMessage = "Please wait...";
    SetIsLoading(true);
    co_await Seconds(RemoveSaveSeconds);
    fast->SetDirty(true);
    co_await Seconds(RemoveSaveSeconds);
    SetIsLoading(false);
    LayOutFavorites();
}

void SelectScreen::ActivateCustom()
{
    if (IldrunToolbar::Instance)
        IldrunToolbar::Instance->PushCustomTime();
}

void SelectScreen::ActivateLogsWindow()
{
    if (IldrunToolbar::Instance)
        IldrunToolbar::Instance->PushLogs();
}

void SelectScreen::SwitchToVormacks()
{
    if (IldrunToolbar::Instance)
        IldrunToolbar::Instance->SwitchToVormacks();
}

void SelectScreen::SwitchToDiets()
{
    if (IldrunToolbar::Instance)
        IldrunToolbar::Instance->SwitchToDiets();
}

QQmlListProperty<SavedCustomButton> SelectScreen::ButtonList()
{
    using List = QQmlListProperty<SavedCustomButton>;
    const auto count = [](List*) -> qsizetype { return Places; };
    const auto at = [](List* list, qsizetype index) {
        // The object is the `this` given to the list below, which is what makes the cast valid.
        // With only count and at supplied, QML can read the list but not change it.
        return static_cast<SelectScreen*>(list->object)->m_buttons.at(size_t(index));
    };
    return {this, nullptr, count, at};
}

QString SelectScreen::FreePlacesText() const
{
    // The count stops at ShownFavorites, so this is never negative: 8 favourites give "1 place
    // left for favorites".
    const int left = ShownFavorites - m_favoriteCount;
    return QString("%1 %2 left for favorites").arg(left).arg(left == 1 ? "place" : "places");
}
