/*
 * Sums up the fasts on the goal screen: the length of the latest one in three growing bars, a
 * chart of the recent ones, and the total and average hours. Start collects all this once from
 * FastLogManager, draws the chart and sets the bars' targets before GrowBars begins to animate
 * them. Whether the bars finish growing or EndElapsedGrow cuts them short, ClosingCheck then
 * decides on a ratings popup or the schedule tutorial.
 */
#include "ildrun/timer/GoalScreen.h"

#include "backend/services/SaveSystem.h"
#include "base/AppInfo.h"
#include "common/native/OrbiskNative.h"
#include "engine/Waits.h"
#include "ildrun/navigation/IldrunToolbar.h"
#include "model/diary/FastLog.h"
#include "model/diary/FastLogManager.h"
#include "model/user/LocalUser.h"
#include "ui/layout/DisplayDateTime.h"

#include <cmath>

namespace {

constexpr char SeenTutorialKey[] = "SeenSchedTutorial";
// Seven days without a fast; compared as a whole with the user's schedule.
constexpr char EmptySchedule[] = "---|---|---|---|---|---|---";
constexpr double GrowInterval = 0.1;
// The chart's drawing area, which its view scales to the card.
constexpr float ChartWidth = 500;
constexpr float ChartHeight = 240;

// Fills a chart place that has no fast. Equal dates give a bar of no height, and the MinValue
// start is how DrawChart and IsChartEmpty recognise it.
std::shared_ptr<FastLog> Placeholder()
{
    auto fast = std::make_shared<FastLog>();
    fast->SetStartDate(DateTime::MinValue());
    fast->SetEndDate(DateTime::MinValue());
    return fast;
}

QString TwoDigits(int value)
{
    return DisplayDateTime::Under10StringCheck(value) + QString::number(value);
}

} // namespace

GoalScreen::GoalScreen()
    : RecordsParent(new DisplayFastConstants(this))
    , RecentFastsBarChart(new OrbiskGraph_BarChart(this))
{
    RecentFastsBarChart->GraphDisplayType = BarGraph::AnimateOneByOne;
    RecentFastsBarChart->BarShowTime = 0.3f;
    RecentFastsBarChart->XBarWidth = 0.6f;
    RecentFastsBarChart->XAxisElementNumber = RecentFasts;
    RecentFastsBarChart->YAxisElementNumber = 3;
}

// Follows m_inDays, so the captions are right only after SetBarNumbers has run.
QStringList GoalScreen::Captions() const
{
    return m_inDays ? QStringList{"Days", "Hours", "Minutes"} : QStringList{"Hours", "Minutes", "Seconds"};
}

// Seconds are dropped: 1 day, 2 hours, 30 minutes and 59 seconds give 24 + 2 + 0.5 = 26.5.
double GoalScreen::LengthInHours(TimeSpan length)
{
    return length.Days() * 24.0 + length.Hours() + length.Minutes() / 60.0;
}

void GoalScreen::Start()
{
    m_Toolbar = IldrunToolbar::Instance;
    const std::shared_ptr<FastLog> latest = FastLogManager::Instance ? FastLogManager::Instance->LatestLog() : nullptr;
    // Leaves before m_charted is set, so a later colour change does not draw a chart whose places
    // are still empty.
    if (!latest) {
        m_barTexts = {"00", "00", "00"};
        m_blankDisplayText = "No Fasts To Display";
        RecordsParent->UpdateRecords(0, 0);
        emit changed();
        return;
    }
    m_timeElapsed = (latest->FastActive() ? DateTime::UtcNow() : latest->EndDate()) - latest->StartDate();
    // An end stored before its start counts as no time.
    m_timeElapsed = std::max(m_timeElapsed, TimeSpan());

    std::vector<std::shared_ptr<FastLog>> fasts = FastLogManager::Instance->GetAllFastLogsByDate();
    // The same fast twice at the end, such as a copy from the server beside the local one, counts once.
    if (fasts.size() >= 2) {
        const auto& last = fasts[fasts.size() - 1];
        const auto& before = fasts[fasts.size() - 2];
        if (last->ServerID() == before->ServerID() && last->StartDate() == before->StartDate())
            fasts.erase(fasts.end() - 2);
    }
    m_blankDisplayText.clear();
    // Filled from the right, newest last: with a single fast only the last place is real and the
    // earlier ones get placeholders.
    for (int place = RecentFasts - 1, index = int(fasts.size()) - 1; place >= 0; --place, --index)
        m_lastFasts[place] = index >= 0 ? fasts[index] : Placeholder();
    int active = 0;
    // A running fast is left out of both the hours and the count. The hours are added to a member,
    // so this relies on Start running once.
    for (const auto& fast : fasts) {
        if (fast->FastActive())
            ++active;
        else
            m_totalFastTime += LengthInHours(fast->EndDate() - fast->StartDate());
    }
    m_totalFastCount = std::max(int(fasts.size()) - active, 0);
    RecordsParent->UpdateRecords(m_totalFastTime, m_totalFastCount);
    m_charted = true;
    DrawChart();
    SetBarNumbers();
    emit changed();
    m_growing = GrowBars();
}

void GoalScreen::SetColor(int index, const QColor& color)
{
    // Colours may arrive before Start; they are kept and used by its first DrawChart.
    if (m_colors[index] == color)
        return;
    m_colors[index] = color;
    if (m_charted)
        DrawChart();
    emit colorsChanged();
}

// A chart holding only placeholders and a running fast counts as empty, as does one whose places
// were never filled.
bool GoalScreen::IsChartEmpty() const
{
    return std::ranges::none_of(m_lastFasts, [](const std::shared_ptr<FastLog>& fast) {
        return fast && fast->StartDate() != DateTime::MinValue() && !fast->FastActive();
    });
}

void GoalScreen::DrawChart()
{
    QStringList labels;
    QList<float> values;
    QList<QColor> colors;
    for (int place = 0; place < RecentFasts; ++place) {
        const auto& fast = m_lastFasts[place];
        const DateTime start = fast->StartDate();
        // For a running fast this is its planned length, not the time gone so far.
        values.append(float((fast->EndDate() - start).TotalHours()));
        // A placeholder keeps its "--/--".
        labels.append(DisplayDateTime::DateToCalendarFormat(start == DateTime::MinValue() ? start : start.ToLocalTime(),
                                                            false, false));
        colors.append(m_colors[1]);
    }
    // The running fast is marked only in the last place, where the newest one stands.
    if (m_lastFasts[RecentFasts - 1]->FastActive()) {
        labels.last() = "Current";
        colors.last() = m_colors[0];
    }
    RecentFastsBarChart->SetAxisTitlesAndBounds("", "", ChartWidth, ChartHeight);
    RecentFastsBarChart->SetUpGraphViaValues(labels, values, colors, "\nhrs");
}

void GoalScreen::SetBarNumbers()
{
    m_inDays = m_timeElapsed.Days() >= 1;
    if (!m_inDays) {
        m_totalElapsed = {m_timeElapsed.Hours(), m_timeElapsed.Minutes(), m_timeElapsed.Seconds()};
        m_maxElapsed = {24, 60, 60};
    } else {
        const int days = m_timeElapsed.Days();
        // The first bar fills at the next whole week.
        m_totalElapsed = {days, m_timeElapsed.Hours(), m_timeElapsed.Minutes()};
        // Rounds up to full weeks, at least one: 7 days give 13 / 7 * 7 = 7, and 8 days give 14 /
        // 7 * 7 = 14.
        m_maxElapsed = {std::max(7, (days + 6) / 7 * 7), 24, 60};
    }
}

void GoalScreen::SetBar(int bar, float value)
{
    // Six hours of 24 fill 0.25; the cap keeps a bar from running past its end.
    m_barFills[bar] = std::min(value / float(m_maxElapsed[bar]), 1.f);
    m_barTexts[bar] = TwoDigits(int(std::floor(value)));
    emit changed();
}

Routine GoalScreen::GrowBars()
{
    // One routine waits through all the bars, so each starts only when the one before has
    // finished.
    for (int bar = 0; bar < Bars; ++bar) {
        const int number = m_totalElapsed[bar];
        if (number <= 0) {
            m_barFills[bar] = 0;
            m_barTexts[bar] = "00";
            emit changed();
            continue;
        }
        float eased = 0;
        while (eased <= float(number)) {
            co_await Seconds(GrowInterval);
            // Aims 5 beyond the number so that it is passed after a few steps: for 2 the values
            // are 0.7, 1.33, 1.90 and 2.41, the last shown as 2. Aiming at the number itself would
            // only creep towards it.
            eased += (float(number) + 5 - eased) * 0.1f;
            SetBar(bar, std::min(eased, float(number)));
        }
        m_barTexts[bar] = TwoDigits(number);
        emit changed();
    }
    ClosingCheck();
}

void GoalScreen::EndElapsedGrow()
{
    // Stopped first, or the routine would go on and overwrite the final values set here.
    m_growing.Stop();
    for (int bar = 0; bar < Bars; ++bar) {
        const int number = m_totalElapsed[bar];
        m_barFills[bar] = std::min((float(number) + 0.1f) / float(m_maxElapsed[bar]), 1.f);
        m_barTexts[bar] = TwoDigits(number);
    }
    emit changed();
    ClosingCheck();
}

void GoalScreen::ClosingCheck()
{
    // The ratings popup goes first; the tutorial then waits for another visit.
    if (OrbiskNative::Ratings::ShouldShowPopup()) {
        if (Manager())
            Manager()->PushRatingsPopup();
        return;
    }
    const LocalUser* user = LocalUser::Instance;
    // The tutorial is for someone with at least two finished fasts and no schedule yet. The stored
    // key keeps it from being shown again.
    if (!SaveSystem::GetBool(SeenTutorialKey, false) && user && user->IldrunSchedule() == EmptySchedule
        && m_totalFastCount > 1 && m_Toolbar) {
        SaveSystem::SetBool(SeenTutorialKey, true);
        m_Toolbar->ShowSchedTutorial();
    }
}

void GoalScreen::ActivateNewSelect()
{
    if (m_Toolbar)
        m_Toolbar->PushSelect();
}
