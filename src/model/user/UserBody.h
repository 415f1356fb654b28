#pragma once

#include "model/user/BaseLocalUser.h"

/// The body values of `LocalUser` that come from the diary or from other settings.
class UserBody : public BaseLocalUser {
public:
    /// The weight of the latest day log, when there is one.
    float CurrentWeightInLbs() const;
    void SetCurrentWeightInLbs(float pounds);
    /// The weight of the setting alone, which the account uploads and friends see, whatever the day logs hold.
    float StoredCurrentWeightInLbs() const;
    /// The weight of day 1, when that log is there.
    float StartWeightInLbs() const;
    void SetStartWeightInLbs(float pounds);

    int Age() const;
    /// `5' 8"` or `173 CM`.
    QString FormattedHeight() const;
    /// Follows `UserGender`; while that is neither "Male" nor "Female", whether the goal is not to lose weight.
    bool IsMale() const;
};
