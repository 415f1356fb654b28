#pragma once

#include "model/diary/FastLog.h"

class LocalUser;

/// The rules of a fast from its start to its end, whichever screen shows it: when its planned end has passed, how it
/// ends, which new start or end it takes, and the water and salt counted at the last turn of the day.
namespace FastLifeCycle {

/// Where a fast stands at a moment.
enum class Phase {
    Running,  ///< Before its planned end.
    PastGoal, ///< Past its planned end and still active: the time beyond counts as a bonus.
    Ended,    ///< Past its planned end and no longer active: it was ended elsewhere.
};
/// `now` in local time.
Phase PhaseAt(const FastLog& fast, DateTime now);

/// Ends the fast at `utcNow`; one that was ended elsewhere keeps the end it was given there.
void End(FastLog& fast, DateTime utcNow);
/// The end weight as typed, in kilograms where `metric`, else in pounds; stored in pounds.
void SetEndWeight(FastLog& fast, float typed, bool metric);

/// A new start, in local time, is taken only before the planned end and before `now`; false when it is refused.
bool MoveStart(FastLog& fast, DateTime start, DateTime now);
/// A new planned end, in local time, is taken only after the start and after `now`; false when it is refused.
bool MoveEnd(FastLog& fast, DateTime end, DateTime now);

/// A past fast's new start, in local time, is taken only before its end; false when it is refused. The caller stores
/// the fast.
bool MoveLoggedStart(FastLog& fast, DateTime start);
/// A past fast's new end, in local time, is taken only after its start and before `now`; false when it is refused.
bool MoveLoggedEnd(FastLog& fast, DateTime end, DateTime now);

/// Stored as whole pinches; a fraction from elsewhere reads as its whole part.
int SaltPinches(const FastLog& fast);

/// Once the user's next midnight has passed at `utcNow`, keeps these counts as the day's starting point and sets the
/// next midnight a day on.
void KeepMidnightBaseline(LocalUser& user, float water, int salt, DateTime utcNow);

} // namespace FastLifeCycle
