/*
 * Records the repetitions of one set and writes them through to the performed exercise that the
 * parent row holds. A tap either takes the goal directly or opens a number dialog whose answer
 * comes back through ValSet. Both ways go through SetDisplayCount, mark the exercise dirty and
 * then ask the grid for a completion check.
 */
#include "vormack/session/SetRecorder.h"

#include "base/Numbers.h"
#include "engine/Waits.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "vormack/navigation/VormackToolbar.h"
#include "vormack/session/ExerciseButton.h"
#include "vormack/session/VormackGrid.h"

#include <cmath>

namespace {

constexpr float MostReps = 999;

/// Checks the session a frame after a typed number, once the dialog is gone.
Routine AfterTyped(QPointer<ExerciseButton> row)
{
    // The row can be deleted during this frame, so it is tested after the wait and not before.
    co_await NextFrame();
    if (!row)
        co_return;
    if (VormackGrid* grid = row->Grid())
        grid->CheckAllExercisesComplete();
    row->UpdateGoalsText();
}

} // namespace

SetRecorder::SetRecorder(ExerciseButton* parent, int setNumber)
    : QObject(parent)
    , m_parent(parent)
    , m_setNumber(setNumber)
{
}

float SetRecorder::Goal() const
{
    return m_parent ? float(m_parent->GoalReps()) : 0;
}

QString SetRecorder::RepsText() const
{
    const int shown = m_count > 0 ? m_count : int(Goal());
    return QString::number(shown) + "\nReps";
}

void SetRecorder::SetTappable(bool tappable)
{
    if (std::exchange(m_tappable, tappable) != tappable)
        emit changed();
}

void SetRecorder::SetDisplayCount(float value)
{
    // A stored text that is no number, or one beyond the dialog's range, is held to what a person could enter.
    m_count = std::isfinite(value) ? int(std::clamp(value, -MostReps, MostReps)) : 0;
    if (m_parent && m_parent->MyInstance()) {
        ExerciseInstance& instance = *m_parent->MyInstance();
        instance.SetWeight(m_parent->GoalWeight());
        QStringList reps = instance.Reps();
        // With two entries stored, set index 1 replaces the second and index 2 adds a third.
        // Position and index agree only while the earlier sets are already in the list.
        if (m_setNumber < reps.size())
            reps[m_setNumber] = QString::number(m_count);
        else
            reps.append(QString::number(m_count));
        instance.SetReps(reps);
    }
    emit changed();
}

void SetRecorder::Tap()
{
    if (!m_parent || !m_parent->MyInstance())
        return;
    // With a goal of 10, the first tap records 10 and the next one opens the dialog starting at
    // 10. A goal of 0 is not above an empty count, so that set goes straight to the dialog.
    if (m_count <= 0 && Goal() > float(m_count)) {
        SetDisplayCount(Goal());
        m_parent->MyInstance()->SetDirty(true);
        // The grid's check waits a frame, so the Evaluate call below has refreshed the row before
        // its completion is read.
        if (VormackGrid* grid = m_parent->Grid())
            grid->CheckAllExercisesComplete();
        m_parent->Evaluate();
        return;
    }
    if (!VormackToolbar::Instance)
        return;
    QPointer<SetRecorder> self = this;
    NumberPopupText* popup = VormackToolbar::Instance->PushNumericPopup("Reps Performed?", {this, [self](float val) {
                                                                                                if (self)
                                                                                                    self->ValSet(val);
                                                                                            }});
    if (!popup)
        return;
    popup->Min = 0;
    popup->Max = MostReps;
    popup->IncrementAmount = 1;
    popup->StartingValue = float(m_count);
}

void SetRecorder::ValSet(float val)
{
    // The value passes through a text without decimals, which leaves a whole count; a text that
    // does not parse counts as 0.
    SetDisplayCount(ParseFloat(FormatNumber(val, u"###0", NumberStyle::Invariant)).value_or(0));
    if (!m_parent || !m_parent->MyInstance())
        return;
    m_parent->MyInstance()->SetDirty(true);
    if (LocalUser::Instance)
        if (const ExerciseLogPtr session = LocalUser::Instance->CurrentExerciseLog())
            session->SetDirty(true);
    AfterTyped(m_parent);
}
