/*
 * Lets a person set the length of a fast in days and hours, hands the total to a `FastStarter`,
 * and marks favourites. Stored values supply the opening length and the position of an earlier
 * fast in the list of fasts. Two favourite marks are kept apart: the new fast's mark lives in this
 * screen until the starter prepares the fast, while the earlier fast's mark is changed and saved
 * at once. The steppers and the number dialogs share the same setters, and `m_typeInput` tells
 * them which of the two is speaking.
 */
#include "ildrun/picker/CustomTimeScreen.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/services/SaveSystem.h"
#include "engine/Waits.h"
#include "ildrun/picker/FastStarter.h"
#include "ildrun/picker/PickerRules.h"
#include "model/diary/FastLogManager.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"

namespace {

// The caption names what the next tap will do, not the present state.
QString FaveCaption(bool favorite)
{
    return favorite ? "Remove Favorite" : "Set As Favorite";
}

} // namespace

CustomTimeScreen::CustomTimeScreen()
{
    m_starter =
        new FastStarter(*this, {.defaultPounds = 150, .roundEarlierWeight = false, .failureTitle = "Information"});
    // The mark is read when the starter calls this, not now, so the last toggle before the start
    // counts.
    m_starter->Prepare = [this](FastLog& fast) { fast.SetFastFavorite(m_shouldSaveAsFavorite); };
}

CustomTimeScreen::~CustomTimeScreen() = default;

void CustomTimeScreen::Awake()
{
    UIState::Awake();
    TakeFasts();
}

// Without a manager the list is empty, and `EarlierFast` then finds nothing.
void CustomTimeScreen::TakeFasts()
{
    m_allFasts = FastLogManager::Instance ? FastLogManager::Instance->GetAll() : std::vector<FastLogPtr>{};
}

// A stored length of -1 means that there is none, and the screen opens at one hour. Otherwise the
// hours are split: 50 become 2 days and 2 hours. The saved position must be read before
// `ShowEarlierState`, which looks up the fast by it.
void CustomTimeScreen::Start()
{
    UIState::Start();
    m_savedCustom = SaveSystem::GetInt(SavedCustomHoursKey, -1);
    m_savedFast = SaveSystem::GetInt(LastCustomFastKey, -1);
    if (m_savedCustom == -1) {
        m_fastDays = 0;
        m_fastHours = 1;
    } else {
        // A stored length is held to what the dialogs let a person type.
        const int hours = std::clamp(m_savedCustom, 0, MaxStoredHours);
        m_fastDays = hours / 24;
        m_fastHours = hours % 24;
        ShowEarlierState();
    }
    emit changed();
}

FastLogPtr CustomTimeScreen::EarlierFast() const
{
    // The index was taken from the picker's list; one outside this list names no fast.
    if (m_savedFast < 0 || m_savedFast >= int(m_allFasts.size()))
        return nullptr;
    return m_allFasts[size_t(m_savedFast)];
}

bool CustomTimeScreen::IsEarlierFavorite() const
{
    const FastLogPtr earlier = EarlierFast();
    return earlier && earlier->FastFavorite();
}

QString CustomTimeScreen::EarlierText() const
{
    const FastLogPtr earlier = EarlierFast();
    return earlier ? QString("Your earlier %1-hour fast").arg(WholeFastHours(*earlier)) : QString();
}

QString CustomTimeScreen::DayText() const
{
    return TwoDigits(m_fastDays);
}

QString CustomTimeScreen::HourText() const
{
    return TwoDigits(m_fastHours);
}

bool CustomTimeScreen::IsEmpty() const
{
    return m_fastDays == 0 && m_fastHours == 0;
}

// A typed number replaces the days and a step is added to them. The exchange clears the flag in
// the same move, so the next step adds again.
void CustomTimeScreen::SetDays(int addDays)
{
    m_fastDays = std::exchange(m_typeInput, false) ? addDays : m_fastDays + addDays;
    m_fastDays = std::max(0, m_fastDays);
    ShowEarlierState();
    emit changed();
}

// A typed 30 becomes 1 day and 6 hours; `SetDays` takes the days and also clears the typing flag.
// A step changes the hours alone: both 23 plus 1 and 0 minus 1 end at 0.
void CustomTimeScreen::SetHours(int addHours)
{
    const int rest = addHours % 24;
    if (m_typeInput) {
        // A typed number of hours is the whole length.
        SetDays(addHours / 24);
        m_fastHours = rest;
    } else {
        m_fastHours += rest;
    }
    // The hours wrap without carrying into the days.
    if (m_fastHours < 0 || m_fastHours > 23)
        m_fastHours = 0;
    ShowEarlierState();
    emit changed();
}

void CustomTimeScreen::TimeSetTapped(bool hours)
{
    if (!Manager())
        return;
    const QString question =
        hours ? "How many hours would you like to fast for?" : "How many days would you like to fast for?";
    Callback<void(int)> typed = hours ? Callback<void(int)>{this, &CustomTimeScreen::TypedHours}
                                      : Callback<void(int)>{this, &CustomTimeScreen::TypedDays};
    if (NumberPopupText* popup = Manager()->PushNumericPopup(question, true, std::move(typed)))
        popup->StartingValue = 0;
}

// Only the dialog's own answer replaces the length; a dismissed dialog leaves the steppers stepping.
void CustomTimeScreen::TypedDays(int days)
{
    m_typeInput = true;
    SetDays(days);
}

void CustomTimeScreen::TypedHours(int hours)
{
    m_typeInput = true;
    SetHours(hours);
}

// Copies the earlier fast's mark to the new fast's star. With no stored length or no such fast,
// the star stays as it is.
void CustomTimeScreen::ShowEarlierState()
{
    if (m_savedCustom == -1)
        return;
    if (const FastLogPtr earlier = EarlierFast()) {
        m_shouldSaveAsFavorite = earlier->FastFavorite();
        m_faveText = FaveCaption(m_shouldSaveAsFavorite);
    }
}

// The starter takes hours only: 2 days and 3 hours are passed as 51.
void CustomTimeScreen::EnterFastTime()
{
    m_starter->Begin(m_fastDays * 24 + m_fastHours);
}

void CustomTimeScreen::ToggleFavorite()
{
    m_shouldSaveAsFavorite = !m_shouldSaveAsFavorite;
    m_faveText = FaveCaption(m_shouldSaveAsFavorite);
    emit changed();
}

// Keeps the user's count in step with the marks. At the limit of ten, the first favourite in the
// list gives up its mark, so the count goes from 10 to 9 and back to 10. Removing a mark never
// takes the count below 0.
void CustomTimeScreen::SetLastCustomAsFavorite()
{
    const FastLogPtr earlier = EarlierFast();
    LocalUser* user = LocalUser::Instance;
    if (!earlier || !user)
        return;
    if (!earlier->FastFavorite()) {
        if (user->TotalFavoriteFasts() >= Favorites) {
            const auto first =
                std::ranges::find_if(m_allFasts, [](const FastLogPtr& fast) { return fast->FastFavorite(); });
            if (first != m_allFasts.end()) {
                (*first)->SetFastFavorite(false);
                (*first)->SetDirty(true);
            }
            user->SetTotalFavoriteFasts(user->TotalFavoriteFasts() - 1);
        }
        earlier->SetFastFavorite(true);
        user->SetTotalFavoriteFasts(user->TotalFavoriteFasts() + 1);
    } else {
        earlier->SetFastFavorite(false);
        user->SetTotalFavoriteFasts(std::max(0, user->TotalFavoriteFasts() - 1));
    }
    emit changed();
    SaveEarlier(earlier);
}

// Shows the loading state while the mark is saved. The fast is taken by value, so the routine
// shares ownership of it across the waits, and the raw pointer below stays valid.
Routine CustomTimeScreen::SaveEarlier(FastLogPtr fast)
{
    LoadingMessage = "Saving...";
    SetIsLoading(true);
    co_await Seconds(MarkSeconds);
    fast->SetDirty(true);
    if (ConnectionMonitor::IsOnline()) {
        const FastLog* marked = fast.get();
        constexpr double FramesPerSecond = 60;
        // Waits for the dirty flag to clear, with a limit of 200 / 60, about 3.3 seconds. Offline
        // this wait is skipped and the fast stays marked as dirty.
        co_await Until([&marked] { return !marked->Dirty(); }, UploadFrames / FramesPerSecond);
    }
    co_await Seconds(SettleSeconds);
    SetIsLoading(false);
    LoadingMessage.clear();
}
